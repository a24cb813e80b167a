#pragma once

#include "platform/GlyphFit.h"
#include "platform/web/GlyphAtlas.h"

#include <string>
#include <vector>

namespace zn {

/// A font baked ahead of time for a platform with no font rasterizer of its own, such as a browser's: the
/// font's measures, and its glyphs at the few character sizes drawn, each size an atlas of its own (the
/// character drawCell's characters at the display's character size and twice it, for a screen of twice the
/// pixels; the cells' repertoire at the cell character size of each cell size baked, and twice it).
///
/// The build bakes it on the host from the TrueType font (tools/GlyphBaker.cpp) into a file that the
/// platform reads in place of the font. The file is binary, little-endian: the eight bytes "ZNGLYPH2", the
/// font's ascent, descent and advance per pixel of character size (32-bit floats), the number of atlases
/// (32 bits), then each atlas: its use, character size, width, height and number of glyphs (32 bits each),
/// each glyph (its code point, four 32-bit floats for its box and four 32-bit integers for its rectangle in
/// the atlas), then the atlas's coverage, row by row.
struct BakedFont {
    /// The most atlases a file may hold.
    static const int MAX_ATLASES = 16;

    FontMetrics metrics;
    std::vector<GlyphAtlas> atlases;

    /// Whether cells can be drawn with it: it has a cells' atlas, and each holds U+FFFD, the glyph of every
    /// code point it lacks.
    bool drawsCells() const;
    /// The atlas of that use whose character size is the nearest to `characterSize` from above (the one
    /// that is scaled down the least), or failing that the largest below it; null when none has that use.
    const GlyphAtlas* nearest(GlyphAtlas::Use use, unsigned int characterSize) const;
};

/// The font as the bytes of its file.
std::string encodeBakedFont(const BakedFont& font);
/// Reads a font from the bytes of its file into `font`; false, leaving `font` empty, when the bytes are not a
/// whole, consistent font (a wrong mark, measures that are not finite, sizes beyond the limits, glyphs out
/// of order or outside their picture, bytes missing or left over). Nothing is allocated before the bytes
/// it is read from are known to be there.
bool decodeBakedFont(const std::string& bytes, BakedFont& font);

} // namespace zn
