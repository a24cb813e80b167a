#include <platform/PixelGrid.h>
#include <zn/Platform.h>

#include <gtest/gtest.h>

namespace {

struct Grid {
    int columns, rows, width, height;
};

struct Layout {
    const char* what;
    Grid grid;
    float column, row;
    zn::PixelRect cell;
    zn::PixelRect characterBackground;
};

const Grid GAME{80, 24, 1024, 768};
const Grid WHOLE_PIXELS{40, 20, 1000, 800};

// The game's window, and a grid whose cells are whole pixels; cells on the grid, between cells and off it.
const Layout LAYOUTS[] = {
    {"cell 10, 5", GAME, 10.0f, 5.0f, {128.0f, 160.0f, 12.8f, 32.0f}, {126.72f, 163.2f, 12.8f, 32.0f}},
    {"the corner cell", GAME, 0.0f, 0.0f, {0.0f, 0.0f, 12.8f, 32.0f}, {-1.28f, 3.2f, 12.8f, 32.0f}},
    {"half a cell in", GAME, 0.5f, 2.5f, {6.4f, 80.0f, 12.8f, 32.0f}, {5.12f, 83.2f, 12.8f, 32.0f}},
    {"left of the view", GAME, -1.0f, 23.0f, {-12.8f, 736.0f, 12.8f, 32.0f}, {-14.08f, 739.2f, 12.8f, 32.0f}},
    {"cell 3, 2 of 25 x 40", WHOLE_PIXELS, 3.0f, 2.0f, {75, 80, 25, 40}, {72.5f, 84, 25, 40}},
};

void expectRect(const zn::PixelRect& actual, const zn::PixelRect& expected) {
    EXPECT_FLOAT_EQ(actual.left, expected.left);
    EXPECT_FLOAT_EQ(actual.top, expected.top);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(PixelGrid, PlacesCellsAndCharacterBackgroundsInPixels) {
    for (const Layout& layout : LAYOUTS) {
        SCOPED_TRACE(layout.what);
        zn::WindowSettings settings;
        settings.columns = layout.grid.columns;
        settings.rows = layout.grid.rows;
        settings.width = layout.grid.width;
        settings.height = layout.grid.height;
        const zn::PixelGrid grid(settings);
        expectRect(grid.cell(layout.column, layout.row), layout.cell);
        expectRect(grid.characterBackground(layout.column, layout.row), layout.characterBackground);
    }
}

// The arithmetic the display manager has always drawn with: the cell's width times its column, in floats,
// so that the pictures stay the same to the pixel.
TEST(PixelGrid, MultipliesAsTheDisplayAlwaysHas) {
    const zn::PixelGrid grid(80, 24, 1024, 768);
    const float width = 1024.0f / 80.0f;
    const float height = 768.0f / 24.0f;
    for (float column : {0.0f, 1.0f, 7.0f, 33.0f, 79.0f, 41.25f}) {
        EXPECT_EQ(grid.cell(column, 0.0f).left, column * width) << column;
        EXPECT_EQ(grid.characterBackground(column, 0.0f).left, column * width - width / 10.0f) << column;
    }
    EXPECT_EQ(grid.characterBackground(0.0f, 5.0f).top, 5.0f * height + height / 10.0f);
}

TEST(PixelGrid, OutlinesARectangleOfCells) {
    const zn::PixelGrid grid(80, 24, 1024, 768);
    zn::CellOutline box;
    box.column = 2.0f;
    box.row = 1.0f;
    box.width = 6.0f;
    box.height = 1.0f;
    expectRect(grid.outlined(box), zn::PixelRect{25.6f, 32.0f, 76.8f, 32.0f});
}

// Settings with no grid (a window opened by hand) count as one cell over the whole picture, never a
// division by nothing.
TEST(PixelGrid, AnEmptyGridIsOneCell) {
    const zn::PixelGrid grid(0, 0, 1024, 768);
    expectRect(grid.cell(1.0f, 1.0f), zn::PixelRect{1024.0f, 768.0f, 1024.0f, 768.0f});
    const zn::PixelGrid nothing(0, 0, 0, 0);
    expectRect(nothing.cell(2.0f, 3.0f), zn::PixelRect{2.0f, 3.0f, 1.0f, 1.0f});
}

} // namespace
