#include "LogFile.h"
#include "TempWorkDir.h"

#include <zn/DisplayManager.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DisplayGeometry, CellsAreOneEightiethByOneTwentyFourthOfTheWindow) {
    const zn::DisplayManager& display = zn::DisplayManager::instance();
    EXPECT_EQ(display.widthInCells(), 80);
    EXPECT_EQ(display.heightInCells(), 24);
    EXPECT_EQ(display.widthInPixels(), 1024);
    EXPECT_EQ(display.heightInPixels(), 768);
    EXPECT_FLOAT_EQ(display.cellWidth(), 12.8f);
    EXPECT_FLOAT_EQ(display.cellHeight(), 32.0f);
    EXPECT_EQ(display.characterSize(), 24u);
}

TEST(DisplayGeometry, ConvertsBetweenCellsAndPixels) {
    const zn::DisplayManager& display = zn::DisplayManager::instance();
    EXPECT_EQ(display.pixelsToCells(zn::Vector(128, 160)), zn::Vector(10, 5));
    EXPECT_EQ(display.cellsToPixels(zn::Vector(10, 5)), zn::Vector(128, 160));
    const zn::Vector fractional = display.pixelsToCells(zn::Vector(70, 100));
    EXPECT_FLOAT_EQ(fractional.getX(), 5.46875f);
    EXPECT_FLOAT_EQ(fractional.getY(), 3.125f);
}

TEST(DisplayGeometry, DrawingWithoutAWindowFails) {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    EXPECT_EQ(display.drawCell(zn::Vector(1, 1), 'x', zn::Color::RED), -1);
    EXPECT_EQ(display.drawBox(zn::Box(zn::Vector(0, 0), 3, 1)), -1);
    display.present();
    EXPECT_EQ(display.getWindow(), nullptr);
}

TEST(DisplayStart, WithoutADisplayServerFailsWithItsMessage) {
    TempWorkDir dir;
    startFreshLog();
    setenv("DISPLAY", ":4242", 1);
    EXPECT_EQ(zn::DisplayManager::instance().start(), -1);
    EXPECT_EQ(readLogFile(), "Failed to create RenderWindow.\n");
    EXPECT_EQ(zn::DisplayManager::instance().getWindow(), nullptr);
}

} // namespace
