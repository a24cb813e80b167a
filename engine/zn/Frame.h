#pragma once

#include <string>

namespace zn {

/// One picture of character art: width x height characters, the rows joined with row 0 first, so the
/// character of column x in row y is at index `y * width + x`. A frame with no text is empty.
class Frame {
public:
    /// The empty frame.
    Frame() = default;
    /// A frame of `height` rows of `width` characters, the rows joined in `text`.
    Frame(int width, int height, const std::string& text) : m_width(width), m_height(height), m_text(text) {}

    /// The number of characters in a row.
    int getWidth() const { return m_width; }
    /// The number of rows.
    int getHeight() const { return m_height; }
    /// The rows joined, row 0 first; empty for the empty frame.
    const std::string& getText() const { return m_text; }

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_text;
};

} // namespace zn
