#pragma once

#include "platform/terminal/TerminalPalette.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zn {

/// A grid of character cells kept as a terminal shows it, and the escape sequences that bring the terminal
/// from the last frame written to the next one. Only the cells that changed are written, with the shortest
/// cursor move to each run of them and a colour sequence only where the colour changes, so that a frame that
/// changes nothing writes nothing. The grid stands at the terminal's top-left corner. While the terminal is
/// smaller than the grid, a one-line message asking for a larger one stands in for the frame; once it is
/// large enough again, the whole frame is written anew.
class TerminalScreen {
public:
    /// The bytes that switch to the alternate screen, hide the cursor, stop lines wrapping and clear it.
    static const char* const ENTER;
    /// The bytes that undo ENTER: default colours, wrapping and the cursor back, the main screen shown.
    static const char* const LEAVE;

    /// A grid of `columns` x `rows` cells, all blank on black, for a terminal of the same size.
    TerminalScreen(int columns, int rows, TerminalPalette::Depth depth);

    /// The number of columns of the grid.
    int columns() const { return m_columns; }
    /// The number of rows of the grid.
    int rows() const { return m_rows; }
    /// Whether the terminal is too small for the grid, so that the message stands in for it.
    bool tooSmall() const;

    /// Tells the terminal's size. A change of size writes the next frame whole, since a terminal may move or
    /// drop what it showed when it is resized.
    void setTerminalSize(int columns, int rows);
    /// Writes the next frame whole, as if the terminal showed nothing known.
    void invalidate();

    /// Blanks every cell of the next frame: a blank on black.
    void clear();
    /// Sets the cell at (column, row) of the next frame; a cell outside the grid is left out. A control
    /// character stands as a blank.
    void setCell(int column, int row, char32_t codePoint, DrawingColor foreground, DrawingColor background);
    /// Sets the glyph of the cell at (column, row) of the next frame, keeping its background; a cell outside
    /// the grid is left out.
    void setGlyph(int column, int row, char32_t codePoint, DrawingColor foreground);
    /// The code point of the next frame's cell at (column, row); a blank outside the grid.
    char32_t codePointAt(int column, int row) const;

    /// The bytes that bring the terminal to the next frame (or to the message), appended to `out`. The
    /// next frame is then what the terminal shows.
    void writeFrame(std::string& out);

private:
    struct Cell {
        char32_t codePoint = U' ';
        std::uint32_t foreground = 0;
        std::uint32_t background = 0;
        bool operator==(const Cell& other) const {
            return codePoint == other.codePoint && foreground == other.foreground &&
                   background == other.background;
        }
        bool operator!=(const Cell& other) const { return !(*this == other); }
    };

    int indexOf(int column, int row) const { return row * m_columns + column; }
    void writeMessage(std::string& out);
    void writeChangedCells(std::string& out);
    void moveCursor(std::string& out, int column, int row);
    void writeColors(std::string& out, const Cell& cell);

    int m_columns;
    int m_rows;
    TerminalPalette m_palette;
    Cell m_blank;
    int m_terminalColumns;
    int m_terminalRows;
    std::vector<Cell> m_next;
    std::vector<Cell> m_shown;
    // Whether the terminal shows nothing known: the next frame is written whole.
    bool m_shownUnknown = true;
    // Whether the message stands on the terminal for its present size.
    bool m_messageShown = false;
    // Where the cursor stands, or -1 when it is not known (after a write in the terminal's last column).
    int m_cursorColumn = -1;
    int m_cursorRow = -1;
    // The colours last selected, and whether any are known.
    bool m_colorsKnown = false;
    std::uint32_t m_foreground = 0;
    std::uint32_t m_background = 0;
};

} // namespace zn
