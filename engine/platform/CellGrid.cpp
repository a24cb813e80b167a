/*
 * Keeps a frame of coloured cells as bytes, 8 per cell, and decides which rectangles and glyphs
 * fit that form. A reset lays out both axes and sizes the per-cell arrays; locate then turns a
 * rectangle into a Spot, from which fill and setGlyph find the cell's bytes. Both record their
 * work through note, whose marks tell forEachCell what to replay and whose count lets clear skip
 * an untouched grid. A Spot holds only for the layout it was located in, so a reset to other sizes
 * makes it stale.
 */
#include "platform/CellGrid.h"

#include "platform/GlyphFit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zn {

namespace {

// Further than this from the corner, in cells, a rectangle is not looked for in the grid: no picture is that
// large, and the arithmetic stays exact well within it.
const float FARTHEST_CELL = 1.0e6f;

// The slots are numbered in two bytes.
const std::uint32_t SLOT_LIMIT = 0x10000;

} // namespace

// Walks the pixels once, cell by cell. With cells 12.8 wide, cell 0 covers pixels 0 to 12, cell 1
// covers 13 to 25 and cell 2 covers 26 to 37, so pixel 26 gets cell 2 and offset 0.
int CellGrid::layOut(int pixels, float cell, std::vector<std::uint16_t>& cellOf,
                     std::vector<std::uint16_t>& offset, int& largest) {
    cellOf.assign(static_cast<std::size_t>(pixels), 0);
    offset.assign(static_cast<std::size_t>(pixels), 0);
    largest = 0;
    int count = 0;
    // Each cell's pixels as the cell's own fill covers them, from the same float arithmetic.
    for (int pixel = 0; pixel < pixels && count < 0xFFFF; ++count) {
        const float start = static_cast<float>(count) * cell;
        const PixelRect covered = cellPixels(PixelRect{start, start, cell, cell});
        const int first = std::max(0, static_cast<int>(covered.left));
        const int end = std::min(pixels, static_cast<int>(covered.left + covered.width));
        // Measured before the cut at the picture's edge, so a last cell that is partly outside
        // still counts at its full width.
        largest = std::max(largest, static_cast<int>(covered.width));
        for (; pixel < end; ++pixel) {
            cellOf[static_cast<std::size_t>(pixel)] = static_cast<std::uint16_t>(count);
            offset[static_cast<std::size_t>(pixel)] = static_cast<std::uint16_t>(pixel - first);
        }
    }
    return count;
}

void CellGrid::reset(int pictureWidth, int pictureHeight, float cellWidth, float cellHeight) {
    if (pictureWidth != m_pictureWidth || pictureHeight != m_pictureHeight || cellWidth != m_cellWidth ||
        cellHeight != m_cellHeight) {
        m_pictureWidth = pictureWidth;
        m_pictureHeight = pictureHeight;
        m_cellWidth = cellWidth;
        m_cellHeight = cellHeight;
        // A cell at least one pixel wide covers at least one pixel centre, so layOut moves forward
        // with each cell. A size that is not a number fails here too.
        const bool hasSize = cellWidth >= 1.0f && cellHeight >= 1.0f && pictureWidth > 0 && pictureHeight > 0;
        m_columns =
            hasSize ? layOut(pictureWidth, cellWidth, m_columnOfPixel, m_offsetInColumn, m_widestCell) : 0;
        m_rows = hasSize ? layOut(pictureHeight, cellHeight, m_rowOfPixel, m_offsetInRow, m_highestCell) : 0;
        // Widened before multiplying, since the product of two large int counts could overflow.
        const std::size_t cells = static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows);
        m_texels.assign(cells * 8, 0);
        m_given.assign(cells, NOTHING);
        m_codePoints.assign(cells, 0);
        m_givenCells = 0;
        return;
    }
    clear();
}

// The code points may stay, because they are read only where a cell's GLYPH mark is set.
void CellGrid::clear() {
    if (m_givenCells == 0) {
        return;
    }
    std::fill(m_texels.begin(), m_texels.end(), 0);
    std::fill(m_given.begin(), m_given.end(), NOTHING);
    m_givenCells = 0;
}

PixelRect CellGrid::rectOf(int column, int row) const {
    return PixelRect{static_cast<float>(column) * m_cellWidth, static_cast<float>(row) * m_cellHeight,
                     m_cellWidth, m_cellHeight};
}

bool CellGrid::locate(const PixelRect& rect, Spot& spot) const {
    if (m_columns == 0 || rect.width != m_cellWidth || rect.height != m_cellHeight) {
        return false;
    }
    const float across = rect.left / m_cellWidth;
    const float down = rect.top / m_cellHeight;
    // Written so that measures that are not numbers at all are not found either.
    if (!(std::fabs(across) < FARTHEST_CELL && std::fabs(down) < FARTHEST_CELL)) {
        return false;
    }
    spot.column = static_cast<int>(std::lround(across));
    spot.row = static_cast<int>(std::lround(down));
    // The nearest cell must give back exactly the same floats. With cells 12.8 wide, a left edge
    // of 26 rounds to column 2, whose edge is 25.6, so it is refused.
    const PixelRect onGrid = rectOf(spot.column, spot.row);
    if (onGrid.left != rect.left || onGrid.top != rect.top) {
        return false;
    }
    // Also what keeps indexOf within the arrays: fill and setGlyph do not check the range
    // themselves.
    spot.visible = spot.column >= 0 && spot.column < m_columns && spot.row >= 0 && spot.row < m_rows;
    spot.pixels = cellPixels(rect);
    return true;
}

// Counts a cell once, however often it is drawn. A fill resets the mark to 1, a glyph over it
// makes it 3, and another fill makes it 1 again.
void CellGrid::note(std::size_t index, Given given) {
    if (m_given[index] == NOTHING) {
        ++m_givenCells;
    }
    m_given[index] =
        given == FILL ? static_cast<std::uint8_t>(FILL) : static_cast<std::uint8_t>(m_given[index] | GLYPH);
}

void CellGrid::fill(const Spot& spot, DrawingColor color) {
    const std::size_t index = indexOf(spot);
    std::uint8_t* texel = &m_texels[index * 8];
    // Bytes 3 and 7 are the slot's halves, so this removes the glyph. Its colour is zeroed as
    // well, or sameAs would see a difference that does not show.
    texel[0] = texel[1] = texel[2] = texel[3] = texel[7] = 0;
    texel[4] = color.red;
    texel[5] = color.green;
    texel[6] = color.blue;
    note(index, FILL);
}

bool CellGrid::setGlyph(const Spot& spot, char32_t codePoint, std::uint32_t slot, DrawingColor color) {
    const std::size_t index = indexOf(spot);
    std::uint8_t* texel = &m_texels[index * 8];
    // A glyph without ink leaves the cell as it is.
    if (slot == 0) {
        return true;
    }
    // Both halves are needed: slot 256 has a low byte of 0 and a high byte of 1.
    const bool hasInk = texel[3] != 0 || texel[7] != 0;
    if (hasInk || slot >= SLOT_LIMIT) {
        return false;
    }
    texel[0] = color.red;
    texel[1] = color.green;
    texel[2] = color.blue;
    texel[3] = static_cast<std::uint8_t>(slot & 0xFF);
    texel[7] = static_cast<std::uint8_t>(slot >> 8);
    m_codePoints[index] = codePoint;
    note(index, GLYPH);
    return true;
}

bool CellGrid::sameAs(const CellGrid& other) const {
    return m_pictureWidth == other.m_pictureWidth && m_pictureHeight == other.m_pictureHeight &&
           m_cellWidth == other.m_cellWidth && m_cellHeight == other.m_cellHeight &&
           m_texels.size() == other.m_texels.size() &&
           (m_texels.empty() || std::memcmp(m_texels.data(), other.m_texels.data(), m_texels.size()) == 0);
}

// Every field has to be exchanged, since the arrays are indexed by the column count; a field added
// to the class belongs here too.
void CellGrid::swap(CellGrid& other) {
    std::swap(m_pictureWidth, other.m_pictureWidth);
    std::swap(m_pictureHeight, other.m_pictureHeight);
    std::swap(m_cellWidth, other.m_cellWidth);
    std::swap(m_cellHeight, other.m_cellHeight);
    std::swap(m_columns, other.m_columns);
    std::swap(m_rows, other.m_rows);
    std::swap(m_widestCell, other.m_widestCell);
    std::swap(m_highestCell, other.m_highestCell);
    m_columnOfPixel.swap(other.m_columnOfPixel);
    m_offsetInColumn.swap(other.m_offsetInColumn);
    m_rowOfPixel.swap(other.m_rowOfPixel);
    m_offsetInRow.swap(other.m_offsetInRow);
    m_texels.swap(other.m_texels);
    m_given.swap(other.m_given);
    m_codePoints.swap(other.m_codePoints);
    std::swap(m_givenCells, other.m_givenCells);
}

} // namespace zn
