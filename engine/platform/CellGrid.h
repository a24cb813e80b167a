#pragma once

#include "platform/Pixels.h"
#include "zn/Color.h"

#include <cstdint>
#include <vector>

namespace zn {

/// A frame of code-point cells on one grid, gathered as a small picture of its own so that a platform can
/// draw the whole frame at once: two texels per cell, the foreground's colour then the background's, with
/// the number of the cell's glyph in the atlas split over their alphas (low byte first). Slot 0 stands for
/// a cell without ink.
///
/// A cell belongs to the grid when it has the grid's size and stands at a whole number of cells from the
/// picture's corner, in opaque colours. Later cells replace earlier ones in the same place, as drawing them
/// over each other would: a cell's fill covers all of its pixels, and its glyph lies inside them. What the
/// grid cannot hold (a second glyph over a cell's first, a colour that is not opaque) is refused, and the
/// platform draws the frame another way (see forEachCell).
class CellGrid {
public:
    /// Where a cell stands in the grid.
    struct Spot {
        int column;
        int row;
        /// Whether any of its pixels lies in the picture.
        bool visible;
        /// The whole pixels it covers (cellPixels).
        PixelRect pixels;
    };

    /// The grid of cells of `cellWidth` x `cellHeight` pixels over a picture of `pictureWidth` x
    /// `pictureHeight`, all cells empty; nothing changes when it is that grid already, but its cells are
    /// emptied.
    void reset(int pictureWidth, int pictureHeight, float cellWidth, float cellHeight);
    /// Empties every cell, keeping the grid.
    void clear();
    /// Whether no cell has been given anything since the last clear.
    bool isEmpty() const { return m_givenCells == 0; }

    /// Finds the cell `rect` covers; false when it is not one of the grid's cells (another size, or not a
    /// whole number of cells from the corner). A cell wholly outside the picture is found but not visible.
    bool locate(const PixelRect& rect, Spot& spot) const;
    /// Fills the visible cell at `spot` with the opaque `color`, taking away its glyph.
    void fill(const Spot& spot, DrawingColor color);
    /// Takes a fill of `rect` in `color` when the colour is one the grid holds and `locate(rect, spot)` (a
    /// platform's own, which may lay the grid out first) finds its cell; a cell outside the picture is taken
    /// and left out, since it would change no pixel. False, with nothing changed, otherwise.
    template <typename Locate> bool takeFill(const PixelRect& rect, DrawingColor color, Locate locate) {
        Spot spot{};
        if (!holds(color) || !locate(rect, spot)) {
            return false;
        }
        if (spot.visible) {
            fill(spot, color);
        }
        return true;
    }
    /// Gives the visible cell at `spot` the glyph of `codePoint`, in slot `slot`, in the opaque `color`;
    /// false, with nothing changed, when the cell has a glyph with ink already.
    bool setGlyph(const Spot& spot, char32_t codePoint, std::uint32_t slot, DrawingColor color);
    /// Whether the colour is one the grid holds: opaque.
    static bool holds(DrawingColor color) { return color.alpha == 255; }

    /// Calls `fill(rect, colour)` and then `glyph(rect, codePoint, colour)` for every cell given a fill or a
    /// glyph, row by row: drawing them so gives the same pixels as drawing the cells as they were given.
    template <typename Fill, typename Glyph> void forEachCell(Fill fill, Glyph glyph) const;

    /// The texels of the cells, row by row, two to a cell: 8 bytes per cell.
    const std::vector<std::uint8_t>& texels() const { return m_texels; }
    /// The grid's columns and rows: those with a pixel in the picture.
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    float cellWidth() const { return m_cellWidth; }
    float cellHeight() const { return m_cellHeight; }
    int pictureWidth() const { return m_pictureWidth; }
    int pictureHeight() const { return m_pictureHeight; }
    /// For each pixel column of the picture, the grid's column that holds it and how far into that column's
    /// pixels it lies; the same for the rows.
    const std::vector<std::uint16_t>& columnOfPixel() const { return m_columnOfPixel; }
    const std::vector<std::uint16_t>& offsetInColumn() const { return m_offsetInColumn; }
    const std::vector<std::uint16_t>& rowOfPixel() const { return m_rowOfPixel; }
    const std::vector<std::uint16_t>& offsetInRow() const { return m_offsetInRow; }
    /// The widest and highest any cell's pixels are.
    int widestCell() const { return m_widestCell; }
    int highestCell() const { return m_highestCell; }
    /// Whether both hold the same grid with the same cells.
    bool sameAs(const CellGrid& other) const;
    /// Exchanges the contents of the two grids.
    void swap(CellGrid& other);

private:
    enum Given : std::uint8_t { NOTHING = 0, FILL = 1, GLYPH = 2 };

    /// Lays out the grid's columns over `pixels` pixels: how many, and which pixel lies in which.
    static int layOut(int pixels, float cell, std::vector<std::uint16_t>& cellOf,
                      std::vector<std::uint16_t>& offset, int& largest);
    PixelRect rectOf(int column, int row) const;
    std::size_t indexOf(const Spot& spot) const {
        return static_cast<std::size_t>(spot.row) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(spot.column);
    }
    void note(std::size_t index, Given given);

    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    float m_cellWidth = 0.0f;
    float m_cellHeight = 0.0f;
    int m_columns = 0;
    int m_rows = 0;
    int m_widestCell = 0;
    int m_highestCell = 0;
    std::vector<std::uint16_t> m_columnOfPixel;
    std::vector<std::uint16_t> m_offsetInColumn;
    std::vector<std::uint16_t> m_rowOfPixel;
    std::vector<std::uint16_t> m_offsetInRow;
    std::vector<std::uint8_t> m_texels;
    /// What each cell was given, and its glyph's code point.
    std::vector<std::uint8_t> m_given;
    std::vector<char32_t> m_codePoints;
    int m_givenCells = 0;
};

template <typename Fill, typename Glyph> void CellGrid::forEachCell(Fill fill, Glyph glyph) const {
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const std::size_t index = static_cast<std::size_t>(row * m_columns + column);
            const std::uint8_t given = m_given[index];
            if (given == NOTHING) {
                continue;
            }
            const std::uint8_t* texel = &m_texels[index * 8];
            const PixelRect rect = rectOf(column, row);
            if ((given & FILL) != 0) {
                fill(rect, DrawingColor{texel[4], texel[5], texel[6], 255});
            }
            if ((given & GLYPH) != 0) {
                glyph(rect, m_codePoints[index], DrawingColor{texel[0], texel[1], texel[2], 255});
            }
        }
    }
}

} // namespace zn
