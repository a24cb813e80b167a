/*
 * Plays a byte stream onto a grid of cells. apply() walks the bytes once and sorts them into
 * operating system commands, control sequences and UTF-8 characters; sequences go through
 * applySequence() and, for colours, applyColors(), while put() stores characters with the current
 * colours. Cursor and colours carry over from one apply() to the next, but a sequence must lie
 * whole within one call. The first failure stops the walk and leaves what was already applied in
 * place.
 */
#include "TerminalReplica.h"

#include <cstdlib>
#include <sstream>

namespace {

// Empty text gives one empty part, so callers may read fields[0] unchecked. An empty field between
// separators is kept, but one after the last separator is not: "1;" gives just "1".
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    if (parts.empty()) {
        parts.emplace_back();
    }
    return parts;
}

int numberOr(const std::string& text, int otherwise) {
    return text.empty() ? otherwise : std::atoi(text.c_str());
}

} // namespace

TerminalReplica::TerminalReplica(int columns, int rows)
    : m_columns(columns), m_rows(rows), m_cells(static_cast<std::size_t>(columns) * rows) {}

bool TerminalReplica::apply(const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const unsigned char byte = static_cast<unsigned char>(bytes[at]);
        if (byte == 0x1b && at + 1 < bytes.size() && bytes[at + 1] == ']') {
            // An operating system command (the title): up to its string terminator.
            const std::size_t end = bytes.find("\x1b\\", at);
            if (end == std::string::npos) {
                m_failure = "an unfinished operating system command";
                return false;
            }
            at = end + 2;
            continue;
        }
        if (byte == 0x1b) {
            if (at + 1 >= bytes.size() || bytes[at + 1] != '[') {
                m_failure = "an escape that starts no control sequence";
                return false;
            }
            std::size_t end = at + 2;
            // Parameters run up to the first byte from 0x40 to 0x7E, which names the sequence. For
            // ESC [ 2;5H the parameters are "2;5" and the final byte is 'H'.
            while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) {
                ++end;
            }
            if (end >= bytes.size()) {
                m_failure = "an unfinished control sequence";
                return false;
            }
            if (!applySequence(bytes.substr(at + 2, end - at - 2), bytes[end])) {
                return false;
            }
            at = end + 1;
            continue;
        }
        if (byte < 0x20) {
            m_failure = "a control character in the text";
            return false;
        }
        // The first byte gives the length, and the mask strips its length bits; each following
        // byte adds six bits. For E2 94 80 the length is 3, E2 & 0x0F is 2, then 0x94, then
        // 0x2500.
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t codePoint = length == 1 ? byte : byte & (0x7F >> length);
        for (int index = 1; index < length && at + index < bytes.size(); ++index) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(bytes[at + index]) & 0x3F);
        }
        put(codePoint);
        at += static_cast<std::size_t>(length);
    }
    return true;
}

bool TerminalReplica::applySequence(const std::string& parameters, char final) {
    // Modes, the keyboard protocol's query and flags, the device's attributes, the title's saving: nothing
    // that shows.
    const bool privateMarker =
        !parameters.empty() && (parameters[0] == '?' || parameters[0] == '>' || parameters[0] == '<');
    // The marker matters: 'h', 'l' or 'u' without one goes on to the switch and fails there as
    // unknown.
    if ((privateMarker && (final == 'h' || final == 'l' || final == 'u')) ||
        (parameters.empty() && final == 'c') || final == 't') {
        return true;
    }
    const std::vector<std::string> fields = split(parameters, ';');
    switch (final) {
    case 'H':
        // Sequences count from 1 and cells from 0, and an empty field means 1: "5;10" moves to row
        // 4, column 9. The position is not checked against the grid here, since put() drops
        // characters that fall outside it.
        m_row = numberOr(fields[0], 1) - 1;
        m_column = fields.size() > 1 ? numberOr(fields[1], 1) - 1 : 0;
        return true;
    case 'C':
        m_column += numberOr(fields[0], 1);
        if (m_column >= m_columns) {
            m_column = m_columns - 1;
        }
        return true;
    case 'J':
        // Other ways of clearing leave the switch and are reported as unknown.
        if (parameters != "2") {
            break;
        }
        for (Cell& cell : m_cells) {
            // Cleared cells take the background in force now, not the default one, and the cursor
            // stays where it is.
            cell = Cell{U' ', "default", m_background};
        }
        return true;
    case 'm':
        return applyColors(parameters);
    default:
        break;
    }
    m_failure = "an unknown sequence: CSI " + parameters + final;
    return false;
}

bool TerminalReplica::applyColors(const std::string& parameters) {
    const std::vector<std::string> fields = split(parameters, ';');
    for (std::size_t index = 0; index < fields.size(); ++index) {
        // An empty field counts as 0, so a sequence without parameters resets both colours.
        const int value = numberOr(fields[index], 0);
        if (value == 0) {
            m_foreground = "default";
            m_background = "default";
        } else if ((value == 38 || value == 48) && index + 1 < fields.size()) {
            std::string& target = value == 38 ? m_foreground : m_background;
            // The number of fields after the 38 or 48: "2" and three channels, or "5" and an
            // index. "38;2;10;20;30" stores "2;10;20;30".
            const std::size_t count = fields[index + 1] == "2" ? 4 : 2;
            if (index + count >= fields.size()) {
                m_failure = "a colour cut short: " + parameters;
                return false;
            }
            target.clear();
            for (std::size_t part = 1; part <= count; ++part) {
                target += (part > 1 ? ";" : "") + fields[index + part];
            }
            // Moves to the last field of the colour; the loop's own step then reaches the next
            // rendition, so one sequence can set both colours.
            index += count;
        } else if ((value >= 30 && value <= 37) || (value >= 90 && value <= 97)) {
            // The bright colours follow the eight normal ones: 34 gives "4" and 94 gives "12".
            m_foreground = std::to_string(value >= 90 ? value - 90 + 8 : value - 30);
        } else if ((value >= 40 && value <= 47) || (value >= 100 && value <= 107)) {
            m_background = std::to_string(value >= 100 ? value - 100 + 8 : value - 40);
        } else {
            m_failure = "an unknown rendition: " + parameters;
            return false;
        }
    }
    return true;
}

std::string TerminalReplica::rowText(int row) const {
    std::string text;
    for (int column = 0; column < m_columns; ++column) {
        const char32_t codePoint = at(column, row).codePoint;
        text += codePoint < 0x80 ? static_cast<char>(codePoint) : '?';
    }
    return text;
}

void TerminalReplica::put(char32_t codePoint) {
    if (m_row >= 0 && m_row < m_rows && m_column >= 0 && m_column < m_columns) {
        m_cells[m_row * m_columns + m_column] = Cell{codePoint, m_foreground, m_background};
    }
    // Without wrapping the cursor stays in the last column.
    if (m_column < m_columns - 1) {
        // Text that runs past the end of a row therefore keeps overwriting its last cell.
        ++m_column;
    }
}
