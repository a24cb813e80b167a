#include <platform/CellGrid.h>
#include <platform/GlyphFit.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using zn::CellGrid;
using zn::DrawingColor;
using zn::PixelRect;

const DrawingColor RED{200, 0, 0, 255};
const DrawingColor GREEN{0, 200, 0, 255};
const DrawingColor BLUE{0, 0, 200, 255};

struct GridSize {
    int width;
    int height;
    float cellWidth;
    float cellHeight;
};

const GridSize SIZES[] = {{1024, 768, 12.8f, 32.0f},
                          {1024, 768, 5.12f, 12.8f},
                          {1024, 768, 3.2f, 6.4f},
                          {1000, 700, 10.0f, 20.0f},
                          {1001, 701, 10.0f, 20.0f}};

PixelRect cellAt(const CellGrid& grid, int column, int row) {
    return PixelRect{static_cast<float>(column) * grid.cellWidth(),
                     static_cast<float>(row) * grid.cellHeight(), grid.cellWidth(), grid.cellHeight()};
}

// Every pixel of the picture is laid out in the cell whose own fill covers it, at its place among that
// cell's pixels; a picture that ends inside a cell has that cell too.
TEST(CellGrid, LaysEveryPixelInTheCellWhoseFillCoversIt) {
    for (const GridSize& size : SIZES) {
        SCOPED_TRACE(std::to_string(size.cellWidth) + " x " + std::to_string(size.cellHeight));
        CellGrid grid;
        grid.reset(size.width, size.height, size.cellWidth, size.cellHeight);
        EXPECT_EQ(grid.columns(), static_cast<int>(std::ceil(size.width / size.cellWidth - 1e-3f)));
        EXPECT_EQ(grid.rows(), static_cast<int>(std::ceil(size.height / size.cellHeight - 1e-3f)));
        int widest = 0;
        for (int x = 0; x < size.width; ++x) {
            const int column = grid.columnOfPixel()[static_cast<std::size_t>(x)];
            const PixelRect pixels = zn::cellPixels(cellAt(grid, column, 0));
            ASSERT_GE(x, pixels.left) << x;
            ASSERT_LT(x, pixels.left + pixels.width) << x;
            ASSERT_EQ(grid.offsetInColumn()[static_cast<std::size_t>(x)], x - static_cast<int>(pixels.left))
                << x;
            widest = std::max(widest, static_cast<int>(pixels.width));
        }
        EXPECT_EQ(grid.widestCell(), widest);
        for (int y = 0; y < size.height; ++y) {
            const int row = grid.rowOfPixel()[static_cast<std::size_t>(y)];
            const PixelRect pixels = zn::cellPixels(cellAt(grid, 0, row));
            ASSERT_GE(y, pixels.top) << y;
            ASSERT_LT(y, pixels.top + pixels.height) << y;
            ASSERT_EQ(grid.offsetInRow()[static_cast<std::size_t>(y)], y - static_cast<int>(pixels.top)) << y;
        }
    }
}

// Only cells of the grid's size at whole cells from the corner are found; those wholly outside the picture
// are found but not visible.
TEST(CellGrid, FindsOnlyItsOwnCells) {
    CellGrid grid;
    grid.reset(1024, 768, 12.8f, 32.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        PixelRect rect;
        bool found;
        bool visible;
        int column;
        int row;
    };
    const Case cases[] = {
        {"the corner's cell", {0.0f, 0.0f, 12.8f, 32.0f}, true, true, 0, 0},
        {"a cell inside", {13 * 12.8f, 7 * 32.0f, 12.8f, 32.0f}, true, true, 13, 7},
        {"the last cell", {79 * 12.8f, 23 * 32.0f, 12.8f, 32.0f}, true, true, 79, 23},
        {"a cell beyond the right edge", {80 * 12.8f, 0.0f, 12.8f, 32.0f}, true, false, 80, 0},
        {"a cell above the picture", {0.0f, -32.0f, 12.8f, 32.0f}, true, false, 0, -1},
        {"a cell half a cell across", {2.5f * 12.8f, 0.0f, 12.8f, 32.0f}, false, false, 0, 0},
        {"a cell a pixel down", {0.0f, 33.0f, 12.8f, 32.0f}, false, false, 0, 0},
        {"a cell of another width", {0.0f, 0.0f, 12.0f, 32.0f}, false, false, 0, 0},
        {"a cell of another height", {0.0f, 0.0f, 12.8f, 31.0f}, false, false, 0, 0},
        {"a cell at no number", {nan, 0.0f, 12.8f, 32.0f}, false, false, 0, 0},
        {"a cell very far away", {1e30f, 0.0f, 12.8f, 32.0f}, false, false, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        CellGrid::Spot spot{};
        ASSERT_EQ(grid.locate(each.rect, spot), each.found);
        if (each.found) {
            EXPECT_EQ(spot.visible, each.visible);
            EXPECT_EQ(spot.column, each.column);
            EXPECT_EQ(spot.row, each.row);
        }
    }
}

// The texel bytes of one cell: foreground, slot's low byte, background, slot's high byte.
std::vector<int> texelsOf(const CellGrid& grid, int column, int row) {
    const std::size_t first = static_cast<std::size_t>((row * grid.columns() + column) * 8);
    return std::vector<int>(grid.texels().begin() + static_cast<std::ptrdiff_t>(first),
                            grid.texels().begin() + static_cast<std::ptrdiff_t>(first + 8));
}

CellGrid::Spot spotAt(const CellGrid& grid, int column, int row) {
    CellGrid::Spot spot{};
    EXPECT_TRUE(grid.locate(cellAt(grid, column, row), spot));
    return spot;
}

// A fill takes the cell's glyph away; a glyph keeps the fill under it; a glyph without ink changes nothing;
// a second glyph with ink over the first is refused, and so is a slot beyond two bytes.
TEST(CellGrid, CellsTakeFillsAndOneGlyphEach) {
    CellGrid grid;
    grid.reset(1024, 768, 12.8f, 32.0f);
    EXPECT_TRUE(grid.isEmpty());
    const CellGrid::Spot first = spotAt(grid, 1, 1);
    grid.fill(first, RED);
    EXPECT_FALSE(grid.isEmpty());
    EXPECT_TRUE(grid.setGlyph(first, U'A', 0x1234, GREEN));
    EXPECT_EQ(texelsOf(grid, 1, 1), (std::vector<int>{0, 200, 0, 0x34, 200, 0, 0, 0x12}));
    EXPECT_TRUE(grid.setGlyph(first, U' ', 0, BLUE));
    EXPECT_FALSE(grid.setGlyph(first, U'B', 7, BLUE));
    EXPECT_EQ(texelsOf(grid, 1, 1), (std::vector<int>{0, 200, 0, 0x34, 200, 0, 0, 0x12}));
    grid.fill(first, BLUE);
    EXPECT_EQ(texelsOf(grid, 1, 1), (std::vector<int>{0, 0, 0, 0, 0, 0, 200, 0}));
    EXPECT_TRUE(grid.setGlyph(first, U'B', 7, RED));
    const CellGrid::Spot second = spotAt(grid, 2, 1);
    EXPECT_FALSE(grid.setGlyph(second, U'C', 0x10000, RED));
    EXPECT_EQ(texelsOf(grid, 2, 1), (std::vector<int>(8, 0)));
    grid.clear();
    EXPECT_TRUE(grid.isEmpty());
    EXPECT_EQ(texelsOf(grid, 1, 1), (std::vector<int>(8, 0)));
}

// The cells given come back row by row, each as its last fill and glyph: the same picture as the calls made.
TEST(CellGrid, GivesBackEachCellAsItsLastFillAndGlyph) {
    CellGrid grid;
    grid.reset(1024, 768, 12.8f, 32.0f);
    grid.fill(spotAt(grid, 5, 2), RED);
    grid.setGlyph(spotAt(grid, 5, 2), U'x', 3, GREEN);
    grid.setGlyph(spotAt(grid, 0, 2), U'y', 4, BLUE);
    grid.fill(spotAt(grid, 1, 0), GREEN);
    grid.setGlyph(spotAt(grid, 1, 0), U'z', 5, RED);
    grid.fill(spotAt(grid, 1, 0), BLUE);
    std::string calls;
    const auto name = [](const PixelRect& rect) {
        return std::to_string(static_cast<int>(rect.left / 12.8f + 0.5f)) + "," +
               std::to_string(static_cast<int>(rect.top / 32.0f));
    };
    grid.forEachCell(
        [&](const PixelRect& rect, DrawingColor color) {
            calls += "fill " + name(rect) + " " + std::to_string(color.red) + std::to_string(color.green) +
                     std::to_string(color.blue) + "; ";
        },
        [&](const PixelRect& rect, char32_t codePoint, DrawingColor color) {
            calls += "glyph " + name(rect) + " " + static_cast<char>(codePoint) + " " +
                     std::to_string(color.red) + std::to_string(color.green) + std::to_string(color.blue) +
                     "; ";
        });
    EXPECT_EQ(calls, "fill 1,0 00200; glyph 0,2 y 00200; fill 5,2 20000; glyph 5,2 x 02000; ");
}

// Two grids are the same only with the same layout and the same cells, slots and colours alike.
TEST(CellGrid, SameAsComparesLayoutAndEveryCell) {
    CellGrid one;
    CellGrid other;
    one.reset(1024, 768, 12.8f, 32.0f);
    other.reset(1024, 768, 12.8f, 32.0f);
    EXPECT_TRUE(one.sameAs(other));
    one.setGlyph(spotAt(one, 3, 3), U'a', 9, RED);
    EXPECT_FALSE(one.sameAs(other));
    other.setGlyph(spotAt(other, 3, 3), U'a', 9, RED);
    EXPECT_TRUE(one.sameAs(other));
    other.clear();
    other.setGlyph(spotAt(other, 3, 3), U'a', 10, RED);
    EXPECT_FALSE(one.sameAs(other));
    CellGrid smaller;
    smaller.reset(1024, 768, 10.24f, 32.0f);
    EXPECT_FALSE(smaller.sameAs(other));
    one.swap(smaller);
    EXPECT_EQ(one.columns(), 100);
    EXPECT_EQ(smaller.columns(), 80);
}

} // namespace
