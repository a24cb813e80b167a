#include "CellPicture.h"

#include "DesktopWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// A channel that the colour has at full strength shows at half of it or more in the colour's shades; one
// that the colour lacks stays faint.
const int HALF = 128;
const int FAINT = 64;

bool inShade(sf::Uint8 channel, sf::Uint8 full) {
    return full == 0 ? channel < FAINT : channel >= HALF;
}

// Which pixels of the picture show the colour, with each gap along the axis shorter than a cell filled in
// between two of them, row by row or column by column. A shape drawn in repeating characters, such as
// "[][][]", then becomes solid: its ends move with it, whereas its repeating inside lines up again after
// every repeat, so that a move of exactly one repeat would look like none.
std::vector<bool> solidShapes(const sf::Image& picture, zn::Color color, bool vertical) {
    const int width = static_cast<int>(picture.getSize().x);
    const int height = static_cast<int>(picture.getSize().y);
    const int lines = vertical ? width : height;
    const int length = vertical ? height : width;
    const int longestFilledGap = static_cast<int>(vertical ? CELL_HEIGHT : CELL_WIDTH);
    std::vector<bool> solid(static_cast<std::size_t>(width * height), false);
    for (int line = 0; line < lines; ++line) {
        int lastShown = -1;
        for (int along = 0; along < length; ++along) {
            const int x = vertical ? line : along;
            const int y = vertical ? along : line;
            if (!isShadeOf(picture.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)),
                           color)) {
                continue;
            }
            const bool bridged = lastShown >= 0 && along - lastShown - 1 < longestFilledGap;
            for (int filled = bridged ? lastShown + 1 : along; filled <= along; ++filled) {
                const int index = vertical ? filled * width + line : line * width + filled;
                solid[static_cast<std::size_t>(index)] = true;
            }
            lastShown = along;
        }
    }
    return solid;
}

// A picture of solid shapes coarsened into square blocks of BLOCK pixels, each holding how many of its
// pixels belong to a shape: small enough to try every shift of it, fine enough that no move of a cell or
// more is lost.
const int BLOCK = 4;

class Blocks {
public:
    Blocks(const sf::Image& picture, zn::Color color, bool vertical)
        : m_columns(static_cast<int>(picture.getSize().x) / BLOCK),
          m_rows(static_cast<int>(picture.getSize().y) / BLOCK),
          m_counts(static_cast<std::size_t>(m_columns * m_rows), 0) {
        const std::vector<bool> solid = solidShapes(picture, color, vertical);
        const int width = static_cast<int>(picture.getSize().x);
        for (int y = 0; y < m_rows * BLOCK; ++y) {
            for (int x = 0; x < m_columns * BLOCK; ++x) {
                if (solid[static_cast<std::size_t>(y * width + x)]) {
                    ++m_counts[static_cast<std::size_t>(y / BLOCK * m_columns + x / BLOCK)];
                }
            }
        }
    }

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    // The block's count; 0 outside the picture.
    int at(int column, int row) const {
        const bool inside = column >= 0 && column < m_columns && row >= 0 && row < m_rows;
        return inside ? m_counts[static_cast<std::size_t>(row * m_columns + column)] : 0;
    }

private:
    int m_columns;
    int m_rows;
    std::vector<int> m_counts;
};

// How much `after` differs from `before` moved by `shift` blocks along one axis. What moves out of the
// picture counts as differing too, so that moving everything out of sight never matches best.
long mismatchAfterMoving(const Blocks& before, const Blocks& after, int shift, bool vertical) {
    const int dx = vertical ? 0 : shift;
    const int dy = vertical ? shift : 0;
    long mismatch = 0;
    for (int row = std::min(0, dy); row < std::max(after.rows(), after.rows() + dy); ++row) {
        for (int column = std::min(0, dx); column < std::max(after.columns(), after.columns() + dx);
             ++column) {
            mismatch +=
                std::labs(static_cast<long>(after.at(column, row) - before.at(column - dx, row - dy)));
        }
    }
    return mismatch;
}

// How many pixels of the area, clipped to the picture, `counts` holds for; it is given their coordinates.
template <typename Predicate>
int countPixels(const sf::Image& picture, const sf::IntRect& area, Predicate counts) {
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.left + area.width, static_cast<int>(picture.getSize().x));
    const int bottom = std::min(area.top + area.height, static_cast<int>(picture.getSize().y));
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (counts(static_cast<unsigned int>(x), static_cast<unsigned int>(y))) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

bool isShadeOf(sf::Color pixel, zn::Color color) {
    const sf::Color full = sfmlColorOf(color);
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
    return countPixels(picture, area, [&](unsigned int x, unsigned int y) {
        return isShadeOf(picture.getPixel(x, y), color);
    });
}

bool sameShapeIn(const sf::Image& a, const sf::Image& b, const sf::IntRect& area, zn::Color color) {
    if (a.getSize() != b.getSize()) {
        return false;
    }
    const bool differs = countPixels(a, area, [&](unsigned int x, unsigned int y) {
                             return isShadeOf(a.getPixel(x, y), color) != isShadeOf(b.getPixel(x, y), color);
                         }) > 0;
    return !differs;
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

std::vector<ExpectedCell> cellsOfText(const std::string& text, zn::Color color, const zn::Vector& place) {
    const float left = place.getX() - static_cast<float>(text.size() / 2);
    std::vector<ExpectedCell> cells;
    for (std::size_t i = 0; i < text.size(); ++i) {
        cells.push_back({left + static_cast<float>(i), static_cast<int>(place.getY()), text[i], color});
    }
    return cells;
}

std::vector<ExpectedCell> cellsOfViewText(const std::string& label, const std::string& value, zn::Color color,
                                          const zn::Vector& place) {
    return cellsOfText(" " + label + " " + value + " ", color, place);
}

bool showsAsExpected(const sf::Image& picture, const ExpectedCell& cell) {
    const sf::IntRect area = glyphArea(cell.x, cell.row);
    if (cell.character == ' ') {
        return countPixels(picture, area, [&](unsigned int x, unsigned int y) {
                   return shadeOf(picture.getPixel(x, y)) != zn::Color::NO_COLOR;
               }) == 0;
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
    const Blocks from(before, color, vertical);
    const Blocks to(after, color, vertical);
    const int most = (vertical ? from.rows() : from.columns()) / 2;
    const long unmoved = mismatchAfterMoving(from, to, 0, vertical);
    int best = 0;
    long bestMismatch = unmoved;
    for (int shift = -most; shift <= most; ++shift) {
        const long mismatch = mismatchAfterMoving(from, to, shift, vertical);
        if (mismatch < bestMismatch || (mismatch == bestMismatch && std::abs(shift) < std::abs(best))) {
            best = shift;
            bestMismatch = mismatch;
        }
    }
    // A move explains most of a change; something that covers or uncovers the shapes, or a move along the
    // other axis, leaves most of it whatever the shift, and some shift then lines up a little better by
    // chance.
    const bool explained = bestMismatch * 5 <= unmoved * 4;
    return explained ? best * BLOCK : 0;
}
