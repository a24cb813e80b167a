#pragma once

#include "platform/Pixels.h"

namespace zn {

/// A font's measures for one pixel of character size (the em), as FreeType or a baked atlas give them: a
/// line of the font is ascent + descent tall, and a cell of a monospaced font is advance wide.
struct FontMetrics {
    /// From the baseline up to the top of the font's line.
    float ascent = 0.0f;
    /// From the baseline down to the bottom of the font's line, as a positive distance.
    float descent = 0.0f;
    /// The widest horizontal advance of the font's glyphs.
    float advance = 0.0f;
};

/// How a glyph is fitted into a cell of any size, so that no glyph's ink reaches a neighbouring cell:
///
/// 1. One character size serves every cell of a size: the largest whole size at which the font's line
///    (ascent + descent) fits the cell's height and its advance the cell's width (cellCharacterSize).
/// 2. A glyph stands on a baseline that centres the font's line in the cell, with its advance centred
///    across; both are rounded to whole pixels so that the glyph's bitmap lands on whole pixels, crisp.
/// 3. A glyph whose ink still reaches out of the cell at that size (the emboldened strokes of wide letters)
///    is scaled down about the cell's centre, just enough that the ink fits.
/// 4. Box drawing and block elements (U+2500 to U+259F) are stretched from the font's own cell, its advance
///    by its line, onto the whole cell; an edge of their ink within a pixel of that cell's edge is moved onto
///    the cell's edge, so that lines and blocks join those of their neighbours.
///
/// A cell's ink may only cover the pixels whose centres lie in the cell (cellPixels), which are also the
/// pixels its background covers.

/// The largest whole character size at which the font's line fits `cellHeight` and its advance `cellWidth`;
/// at least 1. Fonts without measures (all zero) get the cell's height.
unsigned int cellCharacterSize(const FontMetrics& font, float cellWidth, float cellHeight);

/// The whole pixels whose centres lie in the cell: those a quad covering exactly the cell draws.
PixelRect cellPixels(const PixelRect& cell);

/// Whether the code point is box drawing or a block element, whose glyph is stretched onto the whole cell.
bool isStretchedToCell(char32_t codePoint);

/// Where the glyph's ink goes in the cell, in picture pixels: `ink` is the glyph's ink box at
/// `characterSize` (from cellCharacterSize), relative to its origin on the baseline, y growing downwards.
/// The result lies within cellPixels(cell); it is empty when the ink is.
PixelRect fitGlyphInCell(const FontMetrics& font, unsigned int characterSize, char32_t codePoint,
                         const PixelRect& ink, const PixelRect& cell);

} // namespace zn
