#include "platform/GlyphFit.h"

#include <algorithm>
#include <cmath>

namespace zn {

namespace {

const char32_t FIRST_STRETCHED = 0x2500;
const char32_t LAST_STRETCHED = 0x259F;

// A quotient a hair below a whole number, such as 20 / (20 / 16.0f), still counts as that number.
const float WHOLE_SLACK = 1e-4f;

// Box-drawing ink that ends this close to the font's cell edge, in pixels at the glyph's size, was meant to
// reach it: hinting rounds it a little short or long.
const float EDGE_SNAP = 1.0f;

float rightOf(const PixelRect& rect) {
    return rect.left + rect.width;
}

float bottomOf(const PixelRect& rect) {
    return rect.top + rect.height;
}

PixelRect fromEdges(float left, float top, float right, float bottom) {
    return PixelRect{left, top, right - left, bottom - top};
}

float roundToPixel(float value) {
    return std::floor(value + 0.5f);
}

// The factor, at most 1, that brings `far` as close to `centre` as `limit` is.
float shrinkToward(float centre, float far, float limit) {
    const float reach = std::fabs(far - centre);
    const float allowed = std::fabs(limit - centre);
    return reach > allowed ? allowed / reach : 1.0f;
}

// An ordinary glyph: on the centred baseline at its own size, shrunk about the cell's centre if its ink
// would reach out of the cell's pixels.
PixelRect placeInCell(const FontMetrics& font, float size, const PixelRect& ink, const PixelRect& pixels) {
    const float line = size * (font.ascent + font.descent);
    const float baseline = roundToPixel(pixels.top + (pixels.height - line) / 2.0f + size * font.ascent);
    const float origin = roundToPixel(pixels.left + (pixels.width - size * font.advance) / 2.0f);
    const float left = origin + ink.left;
    const float top = baseline + ink.top;
    const float right = left + ink.width;
    const float bottom = top + ink.height;
    const float centreX = pixels.left + pixels.width / 2.0f;
    const float centreY = pixels.top + pixels.height / 2.0f;
    float scale = 1.0f;
    if (left < pixels.left) {
        scale = std::min(scale, shrinkToward(centreX, left, pixels.left));
    }
    if (right > rightOf(pixels)) {
        scale = std::min(scale, shrinkToward(centreX, right, rightOf(pixels)));
    }
    if (top < pixels.top) {
        scale = std::min(scale, shrinkToward(centreY, top, pixels.top));
    }
    if (bottom > bottomOf(pixels)) {
        scale = std::min(scale, shrinkToward(centreY, bottom, bottomOf(pixels)));
    }
    if (scale == 1.0f) {
        return fromEdges(left, top, right, bottom);
    }
    const auto about = [scale](float centre, float edge) { return centre + (edge - centre) * scale; };
    return fromEdges(about(centreX, left), about(centreY, top), about(centreX, right),
                     about(centreY, bottom));
}

// One edge of box-drawing ink carried from the font's cell (from `start` to `end`) onto the cell's pixels
// (from `to` to `toEnd`), kept inside them. A leading edge (left or top) near the font cell's start, or a
// trailing one near its end, lands on the cell's edge.
float stretchEdge(float edge, bool leading, float start, float end, float to, float toEnd) {
    if (leading && edge <= start + EDGE_SNAP) {
        return to;
    }
    if (!leading && edge >= end - EDGE_SNAP) {
        return toEnd;
    }
    const float stretched = to + (edge - start) * (toEnd - to) / (end - start);
    return std::min(std::max(stretched, to), toEnd);
}

PixelRect stretchOntoCell(const FontMetrics& font, float size, const PixelRect& ink,
                          const PixelRect& pixels) {
    const float advance = size * font.advance;
    const float top = -size * font.ascent;
    const float bottom = size * font.descent;
    const float right = rightOf(pixels);
    const float lowest = bottomOf(pixels);
    return fromEdges(stretchEdge(ink.left, true, 0.0f, advance, pixels.left, right),
                     stretchEdge(ink.top, true, top, bottom, pixels.top, lowest),
                     stretchEdge(rightOf(ink), false, 0.0f, advance, pixels.left, right),
                     stretchEdge(bottomOf(ink), false, top, bottom, pixels.top, lowest));
}

} // namespace

unsigned int cellCharacterSize(const FontMetrics& font, float cellWidth, float cellHeight) {
    const float line = font.ascent + font.descent;
    float size = cellHeight;
    if (line > 0.0f) {
        size = std::min(size, cellHeight / line);
    }
    if (font.advance > 0.0f) {
        size = std::min(size, cellWidth / font.advance);
    }
    return static_cast<unsigned int>(std::max(1.0f, std::floor(size + WHOLE_SLACK)));
}

PixelRect cellPixels(const PixelRect& cell) {
    // Pixel k is drawn when its centre, k + 0.5, lies in [left, right).
    return fromEdges(std::ceil(cell.left - 0.5f), std::ceil(cell.top - 0.5f), std::ceil(rightOf(cell) - 0.5f),
                     std::ceil(bottomOf(cell) - 0.5f));
}

bool isStretchedToCell(char32_t codePoint) {
    return codePoint >= FIRST_STRETCHED && codePoint <= LAST_STRETCHED;
}

PixelRect fitGlyphInCell(const FontMetrics& font, unsigned int characterSize, char32_t codePoint,
                         const PixelRect& ink, const PixelRect& cell) {
    const PixelRect pixels = cellPixels(cell);
    if (ink.width <= 0.0f || ink.height <= 0.0f || pixels.width <= 0.0f || pixels.height <= 0.0f) {
        return PixelRect{pixels.left, pixels.top, 0.0f, 0.0f};
    }
    const float size = static_cast<float>(characterSize);
    const bool hasCell = font.advance > 0.0f && font.ascent + font.descent > 0.0f;
    if (hasCell && isStretchedToCell(codePoint)) {
        return stretchOntoCell(font, size, ink, pixels);
    }
    return placeInCell(font, size, ink, pixels);
}

} // namespace zn
