/*
 * Checks how the grid, window and cell sizes depend on one another, which sizes are refused, and
 * when they may change. The tests share one DisplayManager, so the fixture puts its sizes back
 * after each test. A chosen cell size makes the window follow the grid, while a chosen window size
 * makes the cells follow it. The headless tests then open a window without a display server, to
 * check that sizes are fixed while it is open and that the world and the pointer follow the grid.
 */
#include "LogFile.h"
#include "ScopedEnvironment.h"
#include "TempWorkDir.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

using zn::DisplayManager;

// The display manager before its window opens, in a working directory with a fresh log; the default
// sizes are given back afterwards, so that a whole binary run in one process starts every test from them.
class DisplaySizes : public ::testing::Test {
protected:
    // The fixture's members are constructed before SetUp runs, so the temporary directory is
    // already there when the log starts.
    void SetUp() override { startFreshLog(); }
    void TearDown() override {
        // The stop comes first because sizes are refused while a window is open. The grid goes
        // before the window: with 1000 rows left over from a test, a height of 768 would be
        // refused for cells thinner than a pixel. Setting the window last also ends any chosen
        // cell size.
        zn::GameManager::instance().stop();
        EXPECT_EQ(display.setGrid(80, 24), 0);
        EXPECT_EQ(display.setWindowSize(1024, 768), 0);
    }

    void expectSizes(int columns, int rows, int width, int height) {
        EXPECT_EQ(display.widthInCells(), columns);
        EXPECT_EQ(display.heightInCells(), rows);
        EXPECT_EQ(display.widthInPixels(), width);
        EXPECT_EQ(display.heightInPixels(), height);
    }

    TempWorkDir dir;
    DisplayManager& display = DisplayManager::instance();
};

TEST_F(DisplaySizes, ANewGridKeepsTheWindowAndShrinksItsCells) {
    // The window stays, so the cells become 1024 / 100 = 10.24 by 768 / 40 = 19.2 pixels.
    ASSERT_EQ(display.setGrid(100, 40), 0);
    expectSizes(100, 40, 1024, 768);
    EXPECT_FLOAT_EQ(display.cellWidth(), 10.24f);
    EXPECT_FLOAT_EQ(display.cellHeight(), 19.2f);
    EXPECT_EQ(display.characterSize(), 20u) << "twice the whole part of the smaller side";
    EXPECT_EQ(readLogFile(), "");
}

TEST_F(DisplaySizes, ACellSizeMakesTheWindowGridTimesCellForEveryLaterGrid) {
    ASSERT_EQ(display.setGrid(100, 40), 0);
    ASSERT_EQ(display.setCellSize(12, 20), 0);
    // 100 columns of 12 pixels and 40 rows of 20 make 1200 x 800.
    expectSizes(100, 40, 1200, 800);
    EXPECT_FLOAT_EQ(display.cellWidth(), 12.0f);
    EXPECT_FLOAT_EQ(display.cellHeight(), 20.0f);
    EXPECT_EQ(display.characterSize(), 24u);

    // The cell size outlives the call that set it: 50 x 12 and 20 x 20 give a 600 x 400 window.
    ASSERT_EQ(display.setGrid(50, 20), 0);
    expectSizes(50, 20, 600, 400);
}

TEST_F(DisplaySizes, AWindowSizeMakesTheCellsWindowOverGridAndEndsAChosenCellSize) {
    ASSERT_EQ(display.setCellSize(16, 24), 0);
    ASSERT_EQ(display.setWindowSize(1000, 500), 0);
    expectSizes(80, 24, 1000, 500);
    EXPECT_FLOAT_EQ(display.cellWidth(), 12.5f);
    // Were the 16 x 24 cells still in force, this grid would make the window 1600 x 1200; instead
    // the window stays and a cell is 500 / 50 = 10 pixels high.
    ASSERT_EQ(display.setGrid(100, 50), 0);
    expectSizes(100, 50, 1000, 500);
    EXPECT_FLOAT_EQ(display.cellHeight(), 10.0f);
}

TEST_F(DisplaySizes, TheLargestGridAndWindowAndTheSmallestCellsAreTaken) {
    // The window has to grow first: 1000 rows in the default 768 pixels would be thinner than a
    // pixel each.
    EXPECT_EQ(display.setWindowSize(16384, 16384), 0);
    EXPECT_EQ(display.setGrid(1000, 1000), 0);
    EXPECT_EQ(display.setCellSize(1, 1), 0);
    expectSizes(1000, 1000, 1000, 1000);
    EXPECT_EQ(display.setGrid(1, 1), 0);
    expectSizes(1, 1, 1, 1);
    EXPECT_EQ(readLogFile(), "");
}

// One refused call: `before` must succeed and sets the scene, `ask` must return -1, and `logged`
// is the start of the expected line, without the sizes that stay.
struct RefusedCase {
    const char* name;
    // What is asked of the display manager, after `before`.
    std::function<int(DisplayManager&)> before;
    std::function<int(DisplayManager&)> ask;
    const char* logged;
};

TEST_F(DisplaySizes, SizesOutOfBoundsAreRefusedWithTheirReasonAndChangeNothing) {
    const auto nothing = [](DisplayManager&) { return 0; };
    // Limits reached through a product sit just past the edge: 205 x 80 columns is 16400 pixels,
    // over 16384, where 204 would give 16320. The INT_MAX cell must be refused by its own bound,
    // before a multiplication by the grid could overflow. In the last case 17 x 1000 is 17000
    // pixels.
    const RefusedCase cases[] = {
        {"no columns", nothing, [](DisplayManager& d) { return d.setGrid(0, 24); },
         "Cannot set the grid to 0 x 24 cells: a grid has 1 to 1000 cells a side"},
        {"too many columns", nothing, [](DisplayManager& d) { return d.setGrid(1001, 24); },
         "Cannot set the grid to 1001 x 24 cells: a grid has 1 to 1000 cells a side"},
        {"negative rows", nothing, [](DisplayManager& d) { return d.setGrid(80, -1); },
         "Cannot set the grid to 80 x -1 cells: a grid has 1 to 1000 cells a side"},
        {"rows thinner than a pixel", nothing, [](DisplayManager& d) { return d.setGrid(80, 769); },
         "Cannot set the grid to 80 x 769 cells: a cell has at least a pixel a side"},
        {"an empty window", nothing, [](DisplayManager& d) { return d.setWindowSize(1024, 0); },
         "Cannot set the window to 1024 x 0 pixels: a window has 1 to 16384 pixels a side"},
        {"a window too wide", nothing, [](DisplayManager& d) { return d.setWindowSize(16385, 768); },
         "Cannot set the window to 16385 x 768 pixels: a window has 1 to 16384 pixels a side"},
        {"a window narrower than its grid", nothing,
         [](DisplayManager& d) { return d.setWindowSize(79, 768); },
         "Cannot set the window to 79 x 768 pixels: a cell has at least a pixel a side"},
        {"an empty cell", nothing, [](DisplayManager& d) { return d.setCellSize(0, 32); },
         "Cannot set the cells to 0 x 32 pixels: a cell has 1 to 16384 pixels a side"},
        {"a cell that overflows", nothing, [](DisplayManager& d) { return d.setCellSize(INT_MAX, INT_MAX); },
         "Cannot set the cells to 2147483647 x 2147483647 pixels: a cell has 1 to 16384 pixels a side"},
        {"cells too wide for the window", nothing, [](DisplayManager& d) { return d.setCellSize(205, 32); },
         "Cannot set the cells to 205 x 32 pixels: a window has 1 to 16384 pixels a side"},
        {"a grid too wide for its cells", [](DisplayManager& d) { return d.setCellSize(17, 32); },
         [](DisplayManager& d) { return d.setGrid(1000, 24); },
         "Cannot set the grid to 1000 x 24 cells: a window has 1 to 16384 pixels a side"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.before(display), 0);
        // Read after `before`, which may itself resize the window: 17-pixel cells make it 1360
        // wide.
        const int columns = display.widthInCells();
        const int rows = display.heightInCells();
        const int width = display.widthInPixels();
        const int height = display.heightInPixels();
        startFreshLog();
        EXPECT_EQ(c.ask(display), -1);
        expectSizes(columns, rows, width, height);
        EXPECT_EQ(readLogFile(), std::string(c.logged) + " (the grid stays " + std::to_string(columns) +
                                     " x " + std::to_string(rows) + " cells, the window " +
                                     std::to_string(width) + " x " + std::to_string(height) + " pixels).\n");
        // Ends a cell size chosen by `before`, so the next case starts from the default window;
        // the grid needs no reset, as every `ask` was refused.
        ASSERT_EQ(display.setWindowSize(1024, 768), 0);
    }
}

// The headless platform, with no display server to reach, opens a window that is only a note.
class HeadlessSizes : public DisplaySizes {
protected:
    // Replaces the base SetUp without calling it, so here the log is started afresh in
    // startHeadless() instead.
    void SetUp() override { environment.set("DISPLAY", ":4242"); }
    int startHeadless() {
        const int started = zn::GameManager::instance().startHeadless();
        // Done after the start, so that a test reads only what is logged once the window is open.
        startFreshLog();
        return started;
    }

    ScopedEnvironment environment;
};

TEST_F(HeadlessSizes, TheGameManagersStartSizesTheWorldsViewAndBoundaryFromTheGrid) {
    ASSERT_EQ(display.setGrid(100, 40), 0);
    ASSERT_EQ(startHeadless(), 0);
    // The view and the boundary must both start at the origin and span the whole grid, in cells
    // and not pixels.
    for (const zn::Box& box :
         {zn::WorldManager::instance().getView(), zn::WorldManager::instance().getBoundary()}) {
        EXPECT_EQ(box.getCorner(), zn::Vector(0, 0));
        EXPECT_FLOAT_EQ(box.getWidth(), 100.0f);
        EXPECT_FLOAT_EQ(box.getHeight(), 40.0f);
    }
}

TEST_F(HeadlessSizes, NothingChangesWhileTheWindowIsOpenAndAnythingAfterItClosed) {
    ASSERT_EQ(startHeadless(), 0);
    EXPECT_EQ(display.setGrid(100, 40), -1);
    EXPECT_EQ(display.setWindowSize(1200, 800), -1);
    EXPECT_EQ(display.setCellSize(12, 20), -1);
    EXPECT_EQ(display.setCellSize(0, 20), -1) << "the open window is named before the bounds";
    expectSizes(80, 24, 1024, 768);
    const std::string stays = " (the grid stays 80 x 24 cells, the window 1024 x 768 pixels).\n";
    // The log must hold exactly these four lines in the order of the calls, each with the same
    // unchanged sizes.
    EXPECT_EQ(readLogFile(),
              "Cannot set the grid to 100 x 40 cells: the window is open already" + stays +
                  "Cannot set the window to 1200 x 800 pixels: the window is open already" + stays +
                  "Cannot set the cells to 12 x 20 pixels: the window is open already" + stays +
                  "Cannot set the cells to 0 x 20 pixels: the window is open already" + stays);

    // Closing the window is enough to make the sizes changeable again, and the next start() opens
    // with the new grid.
    display.stop();
    EXPECT_EQ(display.setGrid(100, 40), 0);
    ASSERT_EQ(display.start(), 0);
    expectSizes(100, 40, 1024, 768);
}

TEST_F(HeadlessSizes, ThePointersCellsFollowTheGridAndCellSize) {
    // Both sizes are set ahead of the loop because its second pass opens the window, after which
    // they would be refused.
    ASSERT_EQ(display.setGrid(100, 40), 0);
    ASSERT_EQ(display.setCellSize(12, 20), 0);
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "in the window" : "before the window");
        if (started) {
            ASSERT_EQ(startHeadless(), 0);
        }
        // 1194 / 12 is 99.5 and 790 / 20 is 39.5, the middle of the last cell of the 100 x 40
        // grid.
        EXPECT_EQ(display.cellsAtWindowPixel(1194, 790), zn::Vector(99.5f, 39.5f));
        EXPECT_EQ(display.pixelsToCells(zn::Vector(120, 200)), zn::Vector(10, 10));
    }
}

TEST_F(HeadlessSizes, TheWindowsSettingsAreTakenBeforeAndAfterItOpens) {
    display.setResizable(true);
    display.setWholeNumberScaling(true);
    ASSERT_EQ(startHeadless(), 0);
    EXPECT_TRUE(display.isResizable());
    EXPECT_TRUE(display.scalesByWholeNumbers());
    // Unlike the sizes, these two settings may change while the window is open, and doing so logs
    // nothing.
    display.setResizable(false);
    display.setWholeNumberScaling(false);
    EXPECT_FALSE(display.isResizable());
    EXPECT_FALSE(display.scalesByWholeNumbers());
    // With picture and window the same size, 64 / 12.8 is 5 and 96 / 32 is 3.
    EXPECT_EQ(display.cellsAtWindowPixel(64, 96), zn::Vector(5, 3)) << "the picture still fills the window";
    EXPECT_EQ(readLogFile(), "");
}

} // namespace
