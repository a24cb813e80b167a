#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zn {

/// One glyph of a baked font: where it stands against a text's origin and where its coverage lies in the
/// atlas, as the desktop's font reports them, so that a platform without FreeType lays text out the same.
struct BakedGlyph {
    std::uint32_t codePoint = 0;
    /// The glyph's box against the baseline's start, in pixels (top is negative above the baseline).
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    /// The glyph's coverage in the atlas, in whole pixels; an empty rectangle for a glyph with no ink.
    int textureLeft = 0;
    int textureTop = 0;
    int textureWidth = 0;
    int textureHeight = 0;
};

/// The bold glyphs of a font at one character size, rendered ahead of time into one picture of coverage
/// (0 for none, 255 for full) with a blank pixel around every glyph, and an opaque 2 x 2 square at the
/// top-left corner for solid fills.
///
/// The build bakes it on the host from the TrueType font (tools/GlyphBaker.cpp) into a file that a platform
/// with no font rasterizer of its own, such as a browser's, reads in place of the font. The file is binary,
/// little-endian: the eight bytes "ZNGLYPH1", the character size, the atlas's width and height and the
/// number of glyphs (32 bits each), then each glyph (its code point, four 32-bit floats for its box and
/// four 32-bit integers for its rectangle in the atlas), then the atlas's coverage, row by row.
struct GlyphAtlas {
    /// The most pixels an atlas may have on a side, and the most glyphs it may hold.
    static const int MAX_SIDE = 4096;
    static const int MAX_GLYPHS = 65536;

    unsigned int characterSize = 0;
    int width = 0;
    int height = 0;
    std::vector<BakedGlyph> glyphs;
    /// width x height coverage values, row by row from the top.
    std::vector<std::uint8_t> coverage;

    /// The glyph of the code point; null when the atlas has none.
    const BakedGlyph* find(std::uint32_t codePoint) const;
};

/// The atlas as the bytes of its file.
std::string encodeGlyphAtlas(const GlyphAtlas& atlas);
/// Reads an atlas from the bytes of its file into `atlas`; false, leaving `atlas` empty, when the bytes are
/// not a whole, consistent atlas (a wrong mark, sizes beyond the limits, a glyph outside the picture, bytes
/// missing or left over).
bool decodeGlyphAtlas(const std::string& bytes, GlyphAtlas& atlas);

} // namespace zn
