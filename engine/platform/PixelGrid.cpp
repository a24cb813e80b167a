/*
 * Derives one cell size from the picture's size and multiplies cell positions by it, without
 * rounding, so fractional positions work as well.
 */
#include "platform/PixelGrid.h"

#include "zn/Platform.h"

#include <algorithm>

namespace zn {

// Each side is raised to at least 1 before dividing: 0 columns over 1024 pixels give one cell 1024
// wide.
PixelGrid::PixelGrid(int columns, int rows, int width, int height)
    : m_cellWidth(static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(columns, 1))),
      m_cellHeight(static_cast<float>(std::max(height, 1)) / static_cast<float>(std::max(rows, 1))) {}

PixelGrid::PixelGrid(const WindowSettings& settings)
    : PixelGrid(settings.columns, settings.rows, settings.width, settings.height) {}

PixelRect PixelGrid::cell(float column, float row) const {
    return PixelRect{column * m_cellWidth, row * m_cellHeight, m_cellWidth, m_cellHeight};
}

PixelRect PixelGrid::characterBackground(float column, float row) const {
    const PixelRect at = cell(column, row);
    // With cells of 12.8 x 32, the cell at column 2, row 1 starts at (25.6, 32) and its background
    // at (24.32, 35.2).
    return PixelRect{at.left - m_cellWidth / 10.0f, at.top + m_cellHeight / 10.0f, m_cellWidth, m_cellHeight};
}

PixelRect PixelGrid::outlined(const CellOutline& outline) const {
    return PixelRect{outline.column * m_cellWidth, outline.row * m_cellHeight, m_cellWidth * outline.width,
                     m_cellHeight * outline.height};
}

} // namespace zn
