#pragma once

#include "Color.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zn {

/// One picture of character art: width x height cells, the rows joined with row 0 first, so the cell of
/// column x in row y is at index `y * width + x`. A frame holds either one byte per cell, as the sprite files
/// of single-byte text give them, or one Unicode code point per cell, as UTF-8 rows give them. A frame with
/// no text is empty.
class Frame {
public:
    /// The empty frame.
    Frame() = default;
    /// A frame of `height` rows of `width` characters of one byte each, the rows joined in `text`.
    Frame(int width, int height, const std::string& text) : m_width(width), m_height(height), m_text(text) {}
    /// A frame of `height` rows of `width` code points, one a cell, the rows joined in `codePoints`. Its text
    /// is their UTF-8 (a code point that is not a Unicode scalar value in that of REPLACEMENT_CHARACTER).
    Frame(int width, int height, const std::u32string& codePoints);
    /// A frame of code points, as above, with the foreground and the background of each cell, in the order of
    /// the cells; both lists must have a colour for every code point.
    Frame(int width, int height, const std::u32string& codePoints,
          const std::vector<DrawingColor>& foregrounds, const std::vector<DrawingColor>& backgrounds);

    /// The number of characters in a row.
    int getWidth() const { return m_width; }
    /// The number of rows.
    int getHeight() const { return m_height; }
    /// The rows joined, row 0 first: a byte a cell, or the UTF-8 of a frame of code points; empty for the
    /// empty frame.
    const std::string& getText() const { return m_text; }
    /// The number of cells the rows fill: the text's bytes, or the frame's code points.
    std::size_t getLength() const { return m_codePoints.empty() ? m_text.size() : m_codePoints.size(); }
    /// The code point of the cell at `index`, for `0 <= index < getLength()`; a byte of a frame of bytes
    /// reads as its value, U+0000 to U+00FF.
    char32_t getCodePoint(std::size_t index) const;
    /// Whether the frame was made of code points and a cell holds one beyond ASCII (U+007F): such a frame
    /// needs the code-point drawing, where a frame of bytes is drawn a byte a cell.
    bool hasCodePointsBeyondAscii() const { return !m_codePoints.empty(); }
    /// Whether each cell has colours of its own (getForeground(), getBackground()), drawn in place of the
    /// sprite's.
    bool hasCellColors() const { return !m_foregrounds.empty(); }
    /// The foreground of the cell at `index`, for a frame with cell colours and `0 <= index < getLength()`.
    DrawingColor getForeground(std::size_t index) const { return m_foregrounds[index]; }
    /// The background of the cell at `index`, TRANSPARENT where nothing is drawn under the glyph; for a frame
    /// with cell colours and `0 <= index < getLength()`.
    DrawingColor getBackground(std::size_t index) const { return m_backgrounds[index]; }

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_text;
    /// Kept only when a code point lies beyond ASCII; otherwise the text holds every cell, a byte each.
    std::u32string m_codePoints;
    /// A colour each for every cell, or none when the sprite's colours are drawn.
    std::vector<DrawingColor> m_foregrounds;
    std::vector<DrawingColor> m_backgrounds;
};

} // namespace zn
