#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a terminal shows after a stream of bytes, for the few sequences the terminal screen writer uses:
// cursor moves (CUP, CUF), colours (SGR: 24-bit, 256 and 16 colours, reset), clearing the screen, and
// UTF-8 text written at the cursor without wrapping; modes, the title and the keyboard protocol's sequences
// are taken and change nothing shown. Anything else it does not know makes it fail, so that
// a test sees a writer that sends what it should not.
class TerminalReplica {
public:
    struct Cell {
        char32_t codePoint = U' ';
        // The colours as the sequences gave them: "2;R;G;B", "5;N" or a 16-colour index "I".
        std::string foreground = "default";
        std::string background = "default";
    };

    TerminalReplica(int columns, int rows);

    // Applies the bytes; false (with what went wrong in failure()) at a sequence it does not know.
    bool apply(const std::string& bytes);
    const Cell& at(int column, int row) const { return m_cells[row * m_columns + column]; }
    // The row's characters, with '?' for any beyond ASCII.
    std::string rowText(int row) const;
    const std::string& failure() const { return m_failure; }

private:
    bool applySequence(const std::string& parameters, char final);
    bool applyColors(const std::string& parameters);
    void put(char32_t codePoint);

    int m_columns;
    int m_rows;
    std::vector<Cell> m_cells;
    int m_column = 0;
    int m_row = 0;
    std::string m_foreground = "default";
    std::string m_background = "default";
    std::string m_failure;
};
