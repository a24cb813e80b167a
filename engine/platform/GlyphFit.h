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

/// How a glyph is drawn in a cell: the part of its ink box shown, and where.
struct GlyphPlacement {
    /// The rectangle of the picture, in pixels, that the glyph's quad covers; empty when nothing is drawn.
    PixelRect quad;
    /// The part of the ink box stretched over the quad, in pixels of the glyph's bitmap from its top-left
    /// corner: the whole box, except for box drawing and block elements.
    PixelRect ink;
};

/// How a glyph is fitted into a cell of any size, so that no glyph's ink reaches a neighbouring cell:
///
/// 1. One character size serves every cell of a size: the largest whole size at which the font's line
///    (ascent + descent) fits the cell's height and its advance the cell's width (cellCharacterSize).
/// 2. A glyph stands on a baseline that centres the font's line in the cell, with its advance centred
///    across, both rounded to whole pixels so that the glyph's bitmap is drawn texel for pixel, crisp. The
///    cell's room for it is its width and height, each rounded down, from the cell's first pixel: so a
///    glyph looks the same in every cell of a size, even where cells 12.8 pixels wide alternate between 13
///    and 12 whole pixels.
/// 3. Ink that reaches out of that room (the emboldened strokes of wide letters, or a tall glyph in a low
///    cell) is moved back into it by whole pixels where it fits; a glyph larger than the room is first
///    scaled down, keeping its shape, about the room's centre until it fits.
/// 4. Box drawing and block elements (U+2500 to U+259F) are stretched from the font's own cell, its advance
///    by its line, onto the whole cell: ink beyond the font's cell (the overhang that lets the font's own
///    lines join) is cut off, edges inside the cell are rounded to whole pixels, and the cell's outermost
///    pixels show the ink half a texel inside the font cell's edges. So lines and blocks reach the cell's
///    edges, at full strength, and join their neighbours'.
///
/// A cell's ink covers only pixels whose centres lie in the cell (cellPixels), the pixels its background
/// covers.

/// The largest whole character size at which the font's line fits `cellHeight` and its advance `cellWidth`;
/// at least 1 and at most 256, which cells over some 300 pixels tall do not outgrow. Fonts without measures
/// (all zero) get the cell's height.
unsigned int cellCharacterSize(const FontMetrics& font, float cellWidth, float cellHeight);

/// The whole pixels whose centres lie in the cell: those a quad covering exactly the cell draws.
PixelRect cellPixels(const PixelRect& cell);

/// Whether the code point is box drawing or a block element, whose glyph is stretched onto the whole cell.
bool isStretchedToCell(char32_t codePoint);

/// Where the glyph's ink goes in the cell: `ink` is the glyph's ink box (its bitmap's extent) at
/// `characterSize` (from cellCharacterSize), relative to its origin on the baseline, y growing downwards.
/// The quad lies within cellPixels(cell); it is empty when the ink or the cell is.
GlyphPlacement fitGlyphInCell(const FontMetrics& font, unsigned int characterSize, char32_t codePoint,
                              const PixelRect& ink, const PixelRect& cell);

} // namespace zn
