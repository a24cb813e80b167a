/*
 * Turns a grid of cells into the escape sequences that update a terminal. Drawing calls change
 * only the next frame in m_next; writeFrame compares it with m_shown, appends bytes for the cells
 * that differ and records them as shown. The cursor position and selected colours are remembered
 * from one call to the next, so the appended bytes must reach the terminal complete and in order.
 * A terminal smaller than the grid gets a message in place of the cells.
 */
#include "platform/terminal/TerminalScreen.h"

#include "zn/Utf8.h"

#include <algorithm>

namespace zn {

const char* const TerminalScreen::ENTER = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[0m\x1b[2J";
const char* const TerminalScreen::LEAVE = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

namespace {

const DrawingColor WHITE_INK{255, 255, 255, 255};
const DrawingColor BLACK_PAPER{0, 0, 0, 255};

// Covers the codes below the space, delete, and 0x80 to 0x9F. Sent raw, one of these could move
// the cursor or begin an escape sequence, and the tracked position would no longer match the
// terminal's.
bool isControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

} // namespace

// Sizes below zero become zero, which leaves both cell vectors empty. The terminal is taken to be
// as large as the grid until setTerminalSize says otherwise.
TerminalScreen::TerminalScreen(int columns, int rows, TerminalPalette::Depth depth)
    : m_columns(columns > 0 ? columns : 0), m_rows(rows > 0 ? rows : 0), m_palette(depth),
      m_terminalColumns(m_columns), m_terminalRows(m_rows) {
    m_blank.foreground = m_palette.codeOf(WHITE_INK);
    m_blank.background = m_palette.codeOf(BLACK_PAPER);
    m_next.assign(static_cast<std::size_t>(m_columns) * m_rows, m_blank);
    // This gives m_shown its size; it does not claim that the terminal is blank, since
    // m_shownUnknown starts true and makes the first writeFrame clear the screen.
    m_shown = m_next;
}

bool TerminalScreen::tooSmall() const {
    return m_terminalColumns < m_columns || m_terminalRows < m_rows;
}

void TerminalScreen::setTerminalSize(int columns, int rows) {
    if (columns == m_terminalColumns && rows == m_terminalRows) {
        return;
    }
    m_terminalColumns = columns;
    m_terminalRows = rows;
    // The message quotes the terminal's size, so a new size needs it written again.
    m_messageShown = false;
    invalidate();
}

void TerminalScreen::invalidate() {
    m_shownUnknown = true;
    m_colorsKnown = false;
    // Without a known position, the next moveCursor sends an absolute position in place of a step
    // ahead.
    m_cursorColumn = -1;
    m_cursorRow = -1;
}

void TerminalScreen::clear() {
    std::fill(m_next.begin(), m_next.end(), m_blank);
}

void TerminalScreen::setCell(int column, int row, char32_t codePoint, DrawingColor foreground,
                             DrawingColor background) {
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) {
        return;
    }
    Cell& cell = m_next[indexOf(column, row)];
    cell.codePoint = isControl(codePoint) ? U' ' : codePoint;
    // Cells hold palette codes, not colours: two colours that share a code compare equal in
    // writeChangedCells and cause no output.
    cell.foreground = m_palette.codeOf(foreground);
    cell.background = m_palette.codeOf(background);
}

void TerminalScreen::setGlyph(int column, int row, char32_t codePoint, DrawingColor foreground) {
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) {
        return;
    }
    Cell& cell = m_next[indexOf(column, row)];
    cell.codePoint = isControl(codePoint) ? U' ' : codePoint;
    cell.foreground = m_palette.codeOf(foreground);
}

char32_t TerminalScreen::codePointAt(int column, int row) const {
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) {
        return U' ';
    }
    return m_next[indexOf(column, row)].codePoint;
}

void TerminalScreen::writeFrame(std::string& out) {
    if (tooSmall()) {
        writeMessage(out);
        return;
    }
    if (m_shownUnknown) {
        // The terminal's own colours may show between and beyond the cells: clear it to the grid's black.
        out += "\x1b[0m";
        m_colorsKnown = false;
        writeColors(out, m_blank);
        out += "\x1b[2J";
        // Clearing fills the screen with the selected background: blank cells need no writing of their own.
        std::fill(m_shown.begin(), m_shown.end(), m_blank);
        m_shownUnknown = false;
    }
    writeChangedCells(out);
}

void TerminalScreen::writeMessage(std::string& out) {
    if (m_messageShown) {
        return;
    }
    std::string message = "Make the terminal at least " + std::to_string(m_columns) + " x " +
                          std::to_string(m_rows) + " to play: it is " + std::to_string(m_terminalColumns) +
                          " x " + std::to_string(m_terminalRows) + ".";
    // The message is plain ASCII, so one byte fills one column and cutting by bytes cannot split a
    // character.
    if (m_terminalColumns > 0 && message.size() > static_cast<std::size_t>(m_terminalColumns)) {
        message.resize(static_cast<std::size_t>(m_terminalColumns));
    }
    out += "\x1b[0m\x1b[2J\x1b[H";
    out += message;
    m_messageShown = true;
    m_colorsKnown = false;
    m_cursorColumn = -1;
    m_cursorRow = -1;
}

void TerminalScreen::writeChangedCells(std::string& out) {
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const int index = indexOf(column, row);
            const Cell& cell = m_next[index];
            if (cell == m_shown[index]) {
                continue;
            }
            moveCursor(out, column, row);
            writeColors(out, cell);
            out += encodeUtf8(cell.codePoint);
            m_shown[index] = cell;
            // In the last column the cursor stays put with a wrap pending (or not, when wrapping is off):
            // the next cell is reached by a move of its own.
            m_cursorColumn = column + 1 < m_terminalColumns ? column + 1 : -1;
        }
    }
}

void TerminalScreen::moveCursor(std::string& out, int column, int row) {
    if (m_cursorColumn == column && m_cursorRow == row) {
        return;
    }
    if (m_cursorColumn >= 0 && m_cursorRow == row && column > m_cursorColumn) {
        // From column 3 to column 7 of the same row, ahead is 4 and the sequence is ESC [ 4 C. A
        // move back along the row takes one of the absolute forms below.
        const int ahead = column - m_cursorColumn;
        out += ahead == 1 ? std::string("\x1b[C") : "\x1b[" + std::to_string(ahead) + "C";
    } else if (column == 0) {
        // Terminal positions count from 1, and an omitted column means the first: row 4, column 0
        // becomes ESC [ 5 H.
        out += row == 0 ? std::string("\x1b[H") : "\x1b[" + std::to_string(row + 1) + "H";
    } else {
        out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
    }
    m_cursorColumn = column;
    m_cursorRow = row;
}

void TerminalScreen::writeColors(std::string& out, const Cell& cell) {
    // Unknown colours force both parts to be written, whatever m_foreground and m_background still
    // hold.
    const bool foreground = !m_colorsKnown || cell.foreground != m_foreground;
    const bool background = !m_colorsKnown || cell.background != m_background;
    if (!foreground && !background) {
        return;
    }
    out += "\x1b[";
    if (foreground) {
        out += m_palette.parametersOf(cell.foreground, false);
    }
    if (background) {
        if (foreground) {
            out += ';';
        }
        out += m_palette.parametersOf(cell.background, true);
    }
    out += 'm';
    m_foreground = cell.foreground;
    m_background = cell.background;
    m_colorsKnown = true;
}

} // namespace zn
