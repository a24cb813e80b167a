#include "CellPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A channel that the colour has at full strength shows at half of it or more in the colour's shades; one
// that the colour lacks stays faint.
const int HALF = 128;
const int FAINT = 64;

bool inShade(sf::Uint8 channel, sf::Uint8 full) {
    return full == 0 ? channel < FAINT : channel >= HALF;
}

// Pixels of the colour in each column of the picture, or each row when `vertical`.
std::vector<int> profileOf(const sf::Image& picture, zn::Color color, bool vertical) {
    const sf::Vector2u size = picture.getSize();
    std::vector<int> profile(vertical ? size.y : size.x, 0);
    for (unsigned int y = 0; y < size.y; ++y) {
        for (unsigned int x = 0; x < size.x; ++x) {
            if (isShadeOf(picture.getPixel(x, y), color)) {
                ++profile[vertical ? y : x];
            }
        }
    }
    return profile;
}

// The value of the profile at i; 0 outside the picture.
int valueAt(const std::vector<int>& profile, int i) {
    return i >= 0 && i < static_cast<int>(profile.size()) ? profile[static_cast<std::size_t>(i)] : 0;
}

// How much the profile `after` differs from `before` moved by `shift`. What moves out of the picture
// counts as differing too, so that moving everything out of sight never matches best.
long mismatchAfterMoving(const std::vector<int>& before, const std::vector<int>& after, int shift) {
    const int length = static_cast<int>(before.size());
    long mismatch = 0;
    for (int i = std::min(0, shift); i < std::max(length, length + shift); ++i) {
        mismatch += std::labs(static_cast<long>(valueAt(after, i) - valueAt(before, i - shift)));
    }
    return mismatch;
}

// How many pixels of the area, clipped to the picture, `counts` holds for.
template <typename Predicate>
int countPixels(const sf::Image& picture, const sf::IntRect& area, Predicate counts) {
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.left + area.width, static_cast<int>(picture.getSize().x));
    const int bottom = std::min(area.top + area.height, static_cast<int>(picture.getSize().y));
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (counts(picture.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)))) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

bool isShadeOf(sf::Color pixel, zn::Color color) {
    const sf::Color full = zn::drawingColorOf(color);
    return inShade(pixel.r, full.r) && inShade(pixel.g, full.g) && inShade(pixel.b, full.b);
}

zn::Color shadeOf(sf::Color pixel) {
    for (int value = static_cast<int>(zn::Color::RED); value <= static_cast<int>(zn::Color::WHITE); ++value) {
        if (isShadeOf(pixel, static_cast<zn::Color>(value))) {
            return static_cast<zn::Color>(value);
        }
    }
    return zn::Color::NO_COLOR;
}

sf::IntRect glyphArea(float x, int row) {
    // The cell's own background spans from a tenth of a cell left of it; the next cell's background starts
    // a tenth of a cell before the next cell, and the next row's a tenth of a cell below it.
    const int left = static_cast<int>(std::ceil(x * CELL_WIDTH)) + 1;
    const int right = static_cast<int>(std::floor((x + 0.9f) * CELL_WIDTH)) - 1;
    const int top = static_cast<int>(std::ceil((static_cast<float>(row) + 0.1f) * CELL_HEIGHT));
    const int bottom = static_cast<int>((static_cast<float>(row) + 1.0f) * CELL_HEIGHT);
    return sf::IntRect(left, top, right - left, bottom - top);
}

sf::IntRect cellsArea(float left, float right, int firstRow, int lastRow) {
    const int x = static_cast<int>(std::round(left * CELL_WIDTH));
    const int y = static_cast<int>(static_cast<float>(firstRow) * CELL_HEIGHT);
    return sf::IntRect(x, y, static_cast<int>(std::round(right * CELL_WIDTH)) - x,
                       static_cast<int>(static_cast<float>(lastRow + 1) * CELL_HEIGHT) - y);
}

int pixelsOf(const sf::Image& picture, const sf::IntRect& area, zn::Color color) {
    return countPixels(picture, area, [color](sf::Color pixel) { return isShadeOf(pixel, color); });
}

bool sameShapeIn(const sf::Image& a, const sf::Image& b, const sf::IntRect& area, zn::Color color) {
    for (unsigned int y = area.top; y < static_cast<unsigned int>(area.top + area.height); ++y) {
        for (unsigned int x = area.left; x < static_cast<unsigned int>(area.left + area.width); ++x) {
            if (isShadeOf(a.getPixel(x, y), color) != isShadeOf(b.getPixel(x, y), color)) {
                return false;
            }
        }
    }
    return true;
}

std::vector<ExpectedCell> cellsOfFrame(const zn::Frame& frame, zn::Color color, const zn::Vector& centre) {
    std::vector<ExpectedCell> cells;
    const float left = centre.getX() - static_cast<float>(frame.getWidth()) * 0.5f;
    const float top = centre.getY() - static_cast<float>(frame.getHeight()) * 0.5f;
    for (int y = 0; y < frame.getHeight(); ++y) {
        for (int x = 0; x < frame.getWidth(); ++x) {
            const char character = frame.getText()[static_cast<std::size_t>(y * frame.getWidth() + x)];
            cells.push_back({left + static_cast<float>(x), static_cast<int>(top) + y, character, color});
        }
    }
    return cells;
}

std::vector<ExpectedCell> cellsOfViewText(const std::string& label, const std::string& value, zn::Color color,
                                          const zn::Vector& place) {
    const std::string text = " " + label + " " + value + " ";
    const float left = place.getX() - static_cast<float>(text.size() / 2);
    std::vector<ExpectedCell> cells;
    for (std::size_t i = 0; i < text.size(); ++i) {
        cells.push_back({left + static_cast<float>(i), static_cast<int>(place.getY()), text[i], color});
    }
    return cells;
}

bool showsAsExpected(const sf::Image& picture, const ExpectedCell& cell) {
    const sf::IntRect area = glyphArea(cell.x, cell.row);
    if (cell.character == ' ') {
        return countPixels(picture, area,
                           [](sf::Color pixel) { return shadeOf(pixel) != zn::Color::NO_COLOR; }) == 0;
    }
    return pixelsOf(picture, area, cell.color) > 0;
}

std::vector<ExpectedCell> differingCells(const sf::Image& picture,
                                         const std::vector<ExpectedCell>& expected) {
    std::vector<ExpectedCell> differing;
    for (const ExpectedCell& cell : expected) {
        if (!showsAsExpected(picture, cell)) {
            differing.push_back(cell);
        }
    }
    return differing;
}

int movementOf(const sf::Image& before, const sf::Image& after, zn::Color color, bool vertical) {
    if (before.getSize() != after.getSize()) {
        return 0;
    }
    const std::vector<int> from = profileOf(before, color, vertical);
    const std::vector<int> to = profileOf(after, color, vertical);
    const int most = static_cast<int>(from.size()) / 2;
    int best = 0;
    long bestMismatch = mismatchAfterMoving(from, to, 0);
    for (int shift = -most; shift <= most; ++shift) {
        const long mismatch = mismatchAfterMoving(from, to, shift);
        if (mismatch < bestMismatch || (mismatch == bestMismatch && std::abs(shift) < std::abs(best))) {
            best = shift;
            bestMismatch = mismatch;
        }
    }
    return best;
}
