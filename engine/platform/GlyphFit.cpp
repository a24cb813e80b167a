#include "platform/GlyphFit.h"

#include <algorithm>
#include <cmath>

namespace zn {

namespace {

const char32_t FIRST_STRETCHED = 0x2500;
const char32_t LAST_STRETCHED = 0x259F;

// Glyphs larger than this would fill a glyph texture after a few hundred of them, and take megabytes each to
// render; a larger cell draws them at this size.
const float LARGEST_CELL_CHARACTER_SIZE = 256.0f;

// A quotient a hair below a whole number, such as 20 / (20 / 16.0f), still counts as that number.
const float WHOLE_SLACK = 1e-4f;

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

// A span on one axis, from its start to its end.
struct Span {
    float start;
    float end;
};

// The start that keeps a span of `length` inside [low, high], moving it as little as possible.
float keptInside(float start, float length, float low, float high) {
    return std::max(low, std::min(start, high - length));
}

// An ordinary glyph: on the centred baseline at its own size, in the cell's room, scaled down only if it is
// larger than the room.
GlyphPlacement placeInCell(const FontMetrics& font, float size, const PixelRect& ink, const PixelRect& cell,
                           const PixelRect& pixels) {
    const PixelRect room{pixels.left, pixels.top,
                         std::min(pixels.width, std::floor(cell.width + WHOLE_SLACK)),
                         std::min(pixels.height, std::floor(cell.height + WHOLE_SLACK))};
    const float line = size * (font.ascent + font.descent);
    const float baseline = roundToPixel(room.top + (room.height - line) / 2.0f + size * font.ascent);
    const float origin = roundToPixel(room.left + (room.width - size * font.advance) / 2.0f);
    float left = origin + ink.left;
    float top = baseline + ink.top;
    const float scale = std::min({1.0f, room.width / ink.width, room.height / ink.height});
    if (scale < 1.0f) {
        const float centreX = room.left + room.width / 2.0f;
        const float centreY = room.top + room.height / 2.0f;
        left = centreX + (left - centreX) * scale;
        top = centreY + (top - centreY) * scale;
    }
    const float width = ink.width * scale;
    const float height = ink.height * scale;
    left = keptInside(left, width, room.left, rightOf(room));
    top = keptInside(top, height, room.top, bottomOf(room));
    return GlyphPlacement{PixelRect{left, top, width, height}, PixelRect{0.0f, 0.0f, ink.width, ink.height}};
}

// The part of the ink, on one axis, that is stretched from the font's cell onto the cell's pixels: `quad`
// in the picture and `inkPart` from the ink's start. False when no ink lies within the font's cell.
bool stretchAxis(Span ink, Span fontCell, Span pixels, Span& quad, Span& inkPart) {
    const float visibleStart = std::max(ink.start, fontCell.start);
    const float visibleEnd = std::min(ink.end, fontCell.end);
    if (visibleEnd <= visibleStart) {
        return false;
    }
    // The cell's first and last pixels are drawn from half a texel inside the font's cell, so that the ink
    // beyond it (the pale edge of an overhang) never blends into the cell's edge; every glyph shares the one
    // mapping, so that lines through several glyphs stay straight.
    float inset = 0.5f;
    if (pixels.end - pixels.start <= 1.0f || fontCell.end - fontCell.start <= 1.0f) {
        inset = 0.0f;
    }
    const float scale =
        (pixels.end - pixels.start - 2.0f * inset) / (fontCell.end - fontCell.start - 2.0f * inset);
    const auto toPixels = [&](float at) {
        return pixels.start + inset + (at - fontCell.start - inset) * scale;
    };
    const auto toInk = [&](float at) {
        return fontCell.start + inset + (at - pixels.start - inset) / scale - ink.start;
    };
    // An edge of the ink inside the cell is smoothed over a texel on either side of it: the quad reaches the
    // last pixel whose centre still samples the ink's edge texel, and no further, where other glyphs' texels
    // lie beyond the padding.
    quad.start = visibleStart == fontCell.start
                     ? pixels.start
                     : std::max(pixels.start, roundToPixel(toPixels(visibleStart - 0.5f)));
    quad.end = visibleEnd == fontCell.end ? pixels.end
                                          : std::min(pixels.end, roundToPixel(toPixels(visibleEnd + 0.5f)));
    // A stroke that would round away to nothing keeps a pixel.
    if (quad.end <= quad.start) {
        quad.start = std::min(quad.start, pixels.end - 1.0f);
        quad.end = quad.start + 1.0f;
    }
    inkPart.start = toInk(quad.start);
    inkPart.end = toInk(quad.end);
    return true;
}

GlyphPlacement stretchOntoCell(const FontMetrics& font, float size, const PixelRect& ink,
                               const PixelRect& pixels) {
    Span quadX{};
    Span quadY{};
    Span inkX{};
    Span inkY{};
    const bool across = stretchAxis(Span{ink.left, rightOf(ink)}, Span{0.0f, size * font.advance},
                                    Span{pixels.left, rightOf(pixels)}, quadX, inkX);
    const bool down =
        stretchAxis(Span{ink.top, bottomOf(ink)}, Span{-size * font.ascent, size * font.descent},
                    Span{pixels.top, bottomOf(pixels)}, quadY, inkY);
    if (!across || !down) {
        return GlyphPlacement{PixelRect{pixels.left, pixels.top, 0.0f, 0.0f}, PixelRect{}};
    }
    return GlyphPlacement{fromEdges(quadX.start, quadY.start, quadX.end, quadY.end),
                          fromEdges(inkX.start, inkY.start, inkX.end, inkY.end)};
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
    return static_cast<unsigned int>(
        std::min(LARGEST_CELL_CHARACTER_SIZE, std::max(1.0f, std::floor(size + WHOLE_SLACK))));
}

PixelRect cellPixels(const PixelRect& cell) {
    // Pixel k is drawn when its centre, k + 0.5, lies in [left, right).
    return fromEdges(std::ceil(cell.left - 0.5f), std::ceil(cell.top - 0.5f), std::ceil(rightOf(cell) - 0.5f),
                     std::ceil(bottomOf(cell) - 0.5f));
}

bool isStretchedToCell(char32_t codePoint) {
    return codePoint >= FIRST_STRETCHED && codePoint <= LAST_STRETCHED;
}

GlyphPlacement fitGlyphInCell(const FontMetrics& font, unsigned int characterSize, char32_t codePoint,
                              const PixelRect& ink, const PixelRect& cell) {
    const PixelRect pixels = cellPixels(cell);
    // Written so that a cell or ink whose measures are not numbers at all draws nothing either.
    if (!(ink.width > 0.0f && ink.height > 0.0f && pixels.width > 0.0f && pixels.height > 0.0f)) {
        return GlyphPlacement{PixelRect{pixels.left, pixels.top, 0.0f, 0.0f}, PixelRect{}};
    }
    const float size = static_cast<float>(characterSize);
    const bool hasCell = font.advance > 0.0f && font.ascent + font.descent > 0.0f;
    if (hasCell && isStretchedToCell(codePoint)) {
        return stretchOntoCell(font, size, ink, pixels);
    }
    return placeInCell(font, size, ink, cell, pixels);
}

} // namespace zn
