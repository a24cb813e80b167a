#include "platform/web/CellLayer.h"

#include <algorithm>
#include <cmath>

namespace zn {

namespace {

// How far a fill's edges may lie from the grid's and still be on it: far less than any pixel's share.
const float ON_GRID = 1e-3f;

// The whole number the value is, within ON_GRID; -1 when it is none.
int wholeNumber(float value) {
    const float nearest = std::round(value);
    return std::fabs(value - nearest) <= ON_GRID && nearest >= 0.0f ? static_cast<int>(nearest) : -1;
}

} // namespace

void CellLayer::startFrame(int width, int height) {
    m_open = true;
    m_drawnBeforeGrid = false;
    if (m_hasCells) {
        std::fill(m_texels.begin(), m_texels.end(), 0);
    }
    if (m_columns > 0) {
        std::fill(m_reached.begin(), m_reached.end(), 0);
    }
    m_hasCells = false;
    if (width != m_pictureWidth || height != m_pictureHeight) {
        m_pictureWidth = width;
        m_pictureHeight = height;
        m_columns = 0;
        m_rows = 0;
        m_cellWidth = 0.0f;
        m_cellHeight = 0.0f;
    }
}

bool CellLayer::takeGrid(const PixelRect& rect) {
    if (m_drawnBeforeGrid || !(rect.width > 0.0f) || !(rect.height > 0.0f)) {
        return false;
    }
    const double columns = std::ceil(static_cast<double>(m_pictureWidth) / rect.width);
    const double rows = std::ceil(static_cast<double>(m_pictureHeight) / rect.height);
    if (columns < 1.0 || rows < 1.0 || columns * rows > MOST_CELLS) {
        return false;
    }
    m_cellWidth = rect.width;
    m_cellHeight = rect.height;
    m_columns = static_cast<int>(columns);
    m_rows = static_cast<int>(rows);
    const std::size_t cells = static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows);
    m_texels.assign(cells * 4, 0);
    m_reached.assign(cells, 0);
    return true;
}

int CellLayer::cellOf(const PixelRect& rect) const {
    if (rect.width != m_cellWidth || rect.height != m_cellHeight) {
        return -1;
    }
    const int column = wholeNumber(rect.left / m_cellWidth);
    const int row = wholeNumber(rect.top / m_cellHeight);
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) {
        return -1;
    }
    return row * m_columns + column;
}

bool CellLayer::takeFill(const PixelRect& rect, DrawingColor color) {
    if (!m_open || (m_columns == 0 && !takeGrid(rect))) {
        m_open = m_open && m_columns > 0;
        return false;
    }
    const int cell = cellOf(rect);
    if (cell < 0 || m_reached[static_cast<std::size_t>(cell)] != 0) {
        return false;
    }
    std::uint8_t* texel = &m_texels[static_cast<std::size_t>(cell) * 4];
    // A fill that lets some of the one before show through would be blended over it, which the layer does not
    // do: that fill is drawn in its turn, over the layer.
    if (texel[3] != 0 && color.alpha != 255) {
        return false;
    }
    texel[0] = color.red;
    texel[1] = color.green;
    texel[2] = color.blue;
    texel[3] = color.alpha;
    m_hasCells = true;
    return true;
}

CellLayer::CellRange CellLayer::cellsNear(const PixelRect& rect) const {
    // Every cell the rectangle comes within a pixel of: at any size the picture is drawn at, it covers no
    // pixel of a cell farther away.
    const auto cellAt = [](float edge, float size) { return static_cast<int>(std::floor(edge / size)); };
    return CellRange{std::max(cellAt(rect.left - 1.0f, m_cellWidth), 0),
                     std::max(cellAt(rect.top - 1.0f, m_cellHeight), 0),
                     std::min(cellAt(rect.left + rect.width + 1.0f, m_cellWidth), m_columns - 1),
                     std::min(cellAt(rect.top + rect.height + 1.0f, m_cellHeight), m_rows - 1)};
}

void CellLayer::noteDrawn(const PixelRect& rect) {
    if (m_columns == 0) {
        m_drawnBeforeGrid = true;
        return;
    }
    const CellRange cells = cellsNear(rect);
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            m_reached[static_cast<std::size_t>(row * m_columns + column)] = 1;
        }
    }
}

bool CellLayer::coloursNear(const PixelRect& rect) const {
    if (!m_hasCells) {
        return false;
    }
    const CellRange cells = cellsNear(rect);
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            if (m_texels[static_cast<std::size_t>(row * m_columns + column) * 4 + 3] != 0) {
                return true;
            }
        }
    }
    return false;
}

void CellLayer::noteDrawnInCell(const PixelRect& cell, const PixelRect& rect) {
    const int index = m_columns == 0 ? -1 : cellOf(cell);
    if (index < 0) {
        noteDrawn(rect);
        return;
    }
    m_reached[static_cast<std::size_t>(index)] = 1;
}

} // namespace zn
