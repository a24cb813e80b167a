#pragma once

#include <string>

namespace zn {

/// One picture of character art: width x height characters, the rows joined with row 0 first, so the
/// character of column x in row y is at index y * width + x. A frame with no text is empty.
class Frame {
public:
    /// The empty frame.
    Frame() = default;
    Frame(int width, int height, const std::string& text) : m_width(width), m_height(height), m_text(text) {}

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::string& getText() const { return m_text; }

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_text;
};

} // namespace zn
