#pragma once

#include "platform/Pixels.h"

namespace zn {

struct CellOutline;
struct WindowSettings;

/// Where a grid of character cells falls in a picture of pixels: the picture divided evenly among the
/// cells, so that a cell is width / columns by height / rows pixels, fractions kept (12.8 by 32 for 80 x 24
/// cells in 1024 x 768 pixels). Positions are in cells from the view's corner, which is the picture's
/// top-left pixel.
class PixelGrid {
public:
    /// A grid of one cell the size of one pixel, until set().
    PixelGrid() = default;
    /// The grid of `columns` x `rows` cells over `width` x `height` pixels; an empty grid or picture counts
    /// as one cell, or one pixel, a side, so that nothing divides by nothing.
    PixelGrid(int columns, int rows, int width, int height);
    /// The grid of a window made with `settings`.
    explicit PixelGrid(const WindowSettings& settings);

    /// A cell's width in pixels.
    float cellWidth() const { return m_cellWidth; }
    /// A cell's height in pixels.
    float cellHeight() const { return m_cellHeight; }
    /// The rectangle of the cell whose top-left corner is `column`, `row` cells from the view's corner.
    PixelRect cell(float column, float row) const;
    /// The opaque black background of a character drawn in that cell: a cell large, a tenth of a cell to
    /// the left and a tenth down.
    PixelRect characterBackground(float column, float row) const;
    /// The rectangle of cells that an outline goes around.
    PixelRect outlined(const CellOutline& outline) const;

private:
    float m_cellWidth = 1.0f;
    float m_cellHeight = 1.0f;
};

} // namespace zn
