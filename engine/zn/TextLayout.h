#pragma once

#include "TextAlignment.h"

#include <string>
#include <vector>

namespace zn {

/// UTF-8 text laid out in character cells: cut into lines, wrapped to a width, and each line given the
/// column where it starts. Every code point takes one cell; bytes that are not UTF-8 take one each, as the
/// replacement character.
///
/// A line feed, a carriage return and a carriage return followed by a line feed each end a line; the text
/// after the last of them, if any, is the last line, so "a\n" is one line and "a\n\n" two. A tab is a space.
/// With a width of 1 or more, lines wrap: a line breaks at the spaces before the first word that would go
/// past the width, and those spaces are dropped; a word longer than the width starts a line of its own and
/// is broken every `width` cells. Spaces are otherwise kept as written, at the start of a line and at its
/// end (as far as they fit). A width of 0 or less wraps nothing.
///
/// Lines are aligned in the layout's width: the width given, or without wrapping the longest line's.
class TextLayout {
public:
    /// One line of the text.
    struct Line {
        /// Its code points, one per cell.
        std::u32string codePoints;
        /// The column, from 0, where its first cell stands.
        int column;
    };

    /// Lays the text out, wrapped to `width` cells (0: no wrapping), each line aligned in that width.
    explicit TextLayout(const std::string& text, int width = 0,
                        TextAlignment alignment = TextAlignment::LEFT);

    /// The lines, from the first down.
    const std::vector<Line>& lines() const { return m_lines; }
    /// The number of rows the text takes: one per line, none for an empty text.
    int rows() const { return static_cast<int>(m_lines.size()); }
    /// The width, in cells, that the lines are aligned in: the width given when wrapping, otherwise that of
    /// the longest line.
    int width() const { return m_width; }

private:
    /// Adds the lines of one piece of text between line breaks, wrapped.
    void addWrapped(const std::u32string& piece);
    /// Adds a line of the code points, before alignment.
    void addLine(std::u32string codePoints);
    /// Gives every line the column its alignment puts it at.
    void align(TextAlignment alignment);

    std::vector<Line> m_lines;
    int m_width;
};

} // namespace zn
