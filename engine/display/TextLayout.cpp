#include "zn/TextLayout.h"

#include "zn/Utf8.h"

#include <algorithm>
#include <climits>

namespace zn {

namespace {

// Where a line is split into words; a tab has become one before wrapping.
const char32_t BLANK = U' ';

// A length in cells as an int: no text a game prints comes near the limit, but a larger one stays in range.
int cellCount(std::size_t length) {
    return static_cast<int>(std::min<std::size_t>(length, INT_MAX));
}

} // namespace

TextLayout::TextLayout(const std::string& text, int width, TextAlignment alignment)
    : m_width(std::max(width, 0)) {
    const std::u32string codePoints = decodeUtf8Replacing(text);
    std::u32string piece;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t codePoint = codePoints[i];
        if (codePoint == U'\r' || codePoint == U'\n') {
            // A carriage return and the line feed after it end one line together.
            if (codePoint == U'\r' && i + 1 < codePoints.size() && codePoints[i + 1] == U'\n') {
                ++i;
            }
            addWrapped(piece);
            piece.clear();
        } else {
            piece += codePoint == U'\t' ? BLANK : codePoint;
        }
    }
    if (!piece.empty()) {
        addWrapped(piece);
    }
    align(alignment);
}

void TextLayout::addWrapped(const std::u32string& piece) {
    if (m_width == 0) {
        addLine(piece);
        return;
    }
    const std::size_t width = static_cast<std::size_t>(m_width);
    std::u32string line;
    std::size_t next = 0;
    while (next < piece.size()) {
        const std::size_t wordStart = piece.find_first_not_of(BLANK, next);
        if (wordStart == std::u32string::npos) {
            // Blanks that end the text are the writer's, as far as the line has room for them.
            line.append(std::min(piece.size() - next, width - line.size()), BLANK);
            break;
        }
        const std::size_t wordEnd = std::min(piece.find(BLANK, wordStart), piece.size());
        if (line.size() + (wordEnd - next) <= width) {
            line.append(piece, next, wordEnd - next);
            next = wordEnd;
            continue;
        }
        // The line breaks before the word, and the blanks where it breaks are not shown at all.
        if (!line.empty()) {
            addLine(line);
        }
        std::size_t start = wordStart;
        for (; wordEnd - start > width; start += width) {
            addLine(piece.substr(start, width));
        }
        line.assign(piece, start, wordEnd - start);
        next = wordEnd;
    }
    addLine(line);
}

void TextLayout::addLine(std::u32string codePoints) {
    m_lines.push_back(Line{std::move(codePoints), 0});
}

void TextLayout::align(TextAlignment alignment) {
    if (m_width == 0) {
        for (const Line& line : m_lines) {
            m_width = std::max(m_width, cellCount(line.codePoints.size()));
        }
    }
    for (Line& line : m_lines) {
        const int leftOver = m_width - cellCount(line.codePoints.size());
        switch (alignment) {
        case TextAlignment::LEFT:
            line.column = 0;
            break;
        case TextAlignment::CENTER:
            line.column = leftOver / 2;
            break;
        case TextAlignment::RIGHT:
            line.column = leftOver;
            break;
        }
    }
}

} // namespace zn
