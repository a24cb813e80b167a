/*
 * Builds a frame from code points, storing its text as UTF-8 and keeping the code points as well
 * when one of them lies beyond ASCII, so that a cell can be looked up by index.
 */
#include "zn/Frame.h"

#include "zn/Utf8.h"

#include <algorithm>

namespace zn {

namespace {

bool isAscii(char32_t codePoint) {
    return codePoint < 0x80;
}

} // namespace

Frame::Frame(int width, int height, const std::u32string& codePoints) : m_width(width), m_height(height) {
    for (char32_t codePoint : codePoints) {
        m_text += encodeUtf8(codePoint);
    }
    if (!std::all_of(codePoints.begin(), codePoints.end(), isAscii)) {
        m_codePoints = codePoints;
    }
}

Frame::Frame(int width, int height, const std::u32string& codePoints,
             const std::vector<DrawingColor>& foregrounds, const std::vector<DrawingColor>& backgrounds)
    : Frame(width, height, codePoints) {
    m_foregrounds = foregrounds;
    m_backgrounds = backgrounds;
}

char32_t Frame::getCodePoint(std::size_t index) const {
    if (!m_codePoints.empty()) {
        return m_codePoints[index];
    }
    // ASCII takes one byte a cell, so the index fits the text directly; neither branch checks its
    // range.
    return static_cast<unsigned char>(m_text[index]);
}

} // namespace zn
