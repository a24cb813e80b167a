#pragma once

#include "platform/Pixels.h"
#include "zn/Color.h"

#include <cstdint>
#include <vector>

namespace zn {

/// The backgrounds of a frame's cells as one picture of a texel per cell, drawn in one quad under the rest of
/// the frame, so that a screen full of cells costs a renderer without a graphics card one quad for all their
/// backgrounds rather than one each.
///
/// A fill is taken into the layer only where drawing it there, under everything else, gives the same pixels
/// as drawing it in its turn: when it covers exactly one cell of the grid of its size (the size of the
/// frame's first fill) and nothing else drawn in the frame so far reaches that cell, unless the layer holds
/// an opaque colour for the cell already (a later fill covers an earlier one) or the fill is opaque. Any
/// other fill is drawn in its turn, as are all once anything else came first in the frame, or once the frame
/// so far was drawn (see close()).
class CellLayer {
public:
    /// The most cells a layer holds; a grid of smaller cells leaves its fills to be drawn in their turn.
    static const int MOST_CELLS = 1000 * 1000;

    /// Starts a new frame of a picture of `width` x `height` pixels, with an empty layer.
    void startFrame(int width, int height);
    /// Takes the fill into the layer; false when it must be drawn in its turn.
    bool takeFill(const PixelRect& rect, DrawingColor color);
    /// Notes something drawn in its turn over the rectangle: the cells it may reach take no more fills.
    void noteDrawn(const PixelRect& rect);
    /// Notes something drawn in its turn over the rectangle, which covers only pixels of the cell `cell`
    /// (a glyph fitted in it): that cell takes no more fills.
    void noteDrawnInCell(const PixelRect& cell, const PixelRect& rect);
    /// Whether the layer holds a colour in a cell the rectangle may reach: a black background drawn there
    /// must then be drawn, where over a frame begun in black it could be left out.
    bool coloursNear(const PixelRect& rect) const;
    /// Takes no more fills in this frame: what was drawn so far is on the canvas, and the layer under it.
    void close() { m_open = false; }
    /// Whether it still takes fills, and is not on the canvas yet.
    bool isOpen() const { return m_open; }

    /// Whether any fill was taken since the frame started.
    bool hasCells() const { return m_hasCells; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    /// The size of the layer's cells, in picture pixels.
    float cellWidth() const { return m_cellWidth; }
    float cellHeight() const { return m_cellHeight; }
    /// The colour of every cell, row by row from the top, four bytes each (red, green, blue, alpha); none
    /// (transparent) where no fill was taken.
    const std::vector<std::uint8_t>& texels() const { return m_texels; }

private:
    /// The cells from (left, top) to (right, bottom), both included.
    struct CellRange {
        int left;
        int top;
        int right;
        int bottom;
    };

    /// The cells the rectangle may reach.
    CellRange cellsNear(const PixelRect& rect) const;
    /// Sets the grid up from the frame's first fill; false when it makes no layer.
    bool takeGrid(const PixelRect& rect);
    /// The cell that the rectangle covers exactly, as its index; -1 when it covers no one cell.
    int cellOf(const PixelRect& rect) const;

    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    bool m_open = true;
    /// Whether anything was drawn in its turn before the grid was known.
    bool m_drawnBeforeGrid = false;
    bool m_hasCells = false;
    float m_cellWidth = 0.0f;
    float m_cellHeight = 0.0f;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::uint8_t> m_texels;
    /// For each cell, whether something drawn in its turn reaches it.
    std::vector<std::uint8_t> m_reached;
};

} // namespace zn
