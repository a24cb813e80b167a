#pragma once

#include <cstdint>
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
/// top-left corner for solid fills. Its glyphs are in the order of their code points, each once.
struct GlyphAtlas {
    /// The most pixels an atlas may have on a side, and the most glyphs it may hold.
    static const int MAX_SIDE = 4096;
    static const int MAX_GLYPHS = 65536;

    /// What the glyphs are drawn for.
    enum class Use : std::uint32_t {
        /// The characters of the character drawCell, laid out as one-character texts.
        TEXT = 0,
        /// Code points drawn in cells, each fitted to its cell (platform/GlyphFit.h).
        CELLS = 1,
    };

    Use use = Use::TEXT;
    unsigned int characterSize = 0;
    int width = 0;
    int height = 0;
    std::vector<BakedGlyph> glyphs;
    /// width x height coverage values, row by row from the top.
    std::vector<std::uint8_t> coverage;

    /// The glyph of the code point; null when the atlas has none.
    const BakedGlyph* find(std::uint32_t codePoint) const;
};

} // namespace zn
