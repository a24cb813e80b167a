/*
 * Checks the arithmetic between grid cells, picture pixels and window pixels, and what the display
 * manager answers while it has no window. Apart from the free functions letterbox and
 * placePicture, the tests go through the one shared DisplayManager and rely on its sizes being 80
 * x 24 cells and 1024 x 768 pixels. No window opens here: the one start() is made to fail.
 */
#include "LogFile.h"
#include "TempWorkDir.h"

#include <platform/Pixels.h>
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
    // Twice the whole part of the smaller cell side: 12.8 gives 12, so 24.
    EXPECT_EQ(display.characterSize(), 24u);
}

TEST(DisplayGeometry, ConvertsBetweenCellsAndPixels) {
    const zn::DisplayManager& display = zn::DisplayManager::instance();
    EXPECT_EQ(display.pixelsToCells(zn::Vector(128, 160)), zn::Vector(10, 5));
    EXPECT_EQ(display.cellsToPixels(zn::Vector(10, 5)), zn::Vector(128, 160));
    // Fractions are kept, not rounded to a cell: 70 / 12.8 is 5.46875 and 100 / 32 is 3.125.
    const zn::Vector fractional = display.pixelsToCells(zn::Vector(70, 100));
    EXPECT_FLOAT_EQ(fractional.getX(), 5.46875f);
    EXPECT_FLOAT_EQ(fractional.getY(), 3.125f);
}

TEST(DisplayGeometry, DrawingWithoutAWindowFails) {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    EXPECT_EQ(display.drawCell(zn::Vector(1, 1), 'x', zn::Color::RED), -1);
    EXPECT_EQ(display.drawCell(zn::Vector(1, 1), U'\u2500', zn::DrawingColor{128, 64, 0}), -1);
    EXPECT_EQ(display.drawBox(zn::Box(zn::Vector(0, 0), 3, 1)), -1);
    display.present();
    EXPECT_FALSE(display.hasWindow());
}

TEST(DisplayGeometry, PrintingWithoutAWindowFails) {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    const zn::DrawingColor white{255, 255, 255, 255};
    EXPECT_EQ(display.print(zn::Vector(0, 0), "some text", white), -1);
    EXPECT_EQ(display.print(zn::Vector(0, 0), zn::TextLayout("some text"), white, white), -1);
}

TEST(DisplayStart, WithoutADisplayServerFailsWithItsMessage) {
    TempWorkDir dir;
    startFreshLog();
    // The final 1 makes setenv replace a DISPLAY that is already set, so a real desktop cannot let
    // the start succeed.
    setenv("DISPLAY", ":4242", 1);
    EXPECT_EQ(zn::DisplayManager::instance().start(), -1);
    EXPECT_EQ(readLogFile(), "Failed to create RenderWindow.\n");
    EXPECT_FALSE(zn::DisplayManager::instance().hasWindow());
}

struct LetterboxCase {
    int windowWidth;
    int windowHeight;
    zn::PixelArea picture;
};

TEST(DisplayGeometry, LetterboxIsTheLargestRectangleOfThePicturesShapeCentredInTheWindow) {
    // The tighter side sets the scale and the spare pixels are halved: 1280 x 1024 allows 1.25, so
    // 1280 x 960 with 64 rows over, 32 of them above. Fractions are dropped: 1023 wide gives
    // 767.25 rows, so 767. An empty window gets the picture at its own size.
    const LetterboxCase cases[] = {
        {1024, 768, {0, 0, 1024, 768}},     {1280, 1024, {0, 32, 1280, 960}},
        {1920, 1080, {240, 0, 1440, 1080}}, {1366, 768, {171, 0, 1024, 768}},
        {800, 600, {0, 0, 800, 600}},       {1023, 768, {0, 0, 1023, 767}},
        {0, 0, {0, 0, 1024, 768}},
    };
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.windowWidth << " x " << c.windowHeight);
        EXPECT_EQ(zn::letterbox(c.windowWidth, c.windowHeight, 1024, 768), c.picture);
    }
}

struct PlacementCase {
    int windowWidth;
    int windowHeight;
    bool wholeNumbers;
    zn::PixelArea picture;
};

TEST(DisplayGeometry, PictureIsPlacedAsLargeAsItFitsOrByTheLargestWholeNumberThatFits) {
    // With whole numbers, 3000 x 1600 allows 2.08 times, so 2: 2048 x 1536 with 952 and 64 pixels
    // over, halved to 476 and 32. A window smaller than the picture has no whole factor and falls
    // back to the fractional fit, as 512 x 600 shows.
    const PlacementCase cases[] = {
        {1024, 768, true, {0, 0, 1024, 768}},      {1280, 1000, true, {128, 116, 1024, 768}},
        {1280, 1000, false, {0, 20, 1280, 960}},   {2048, 1536, true, {0, 0, 2048, 1536}},
        {3000, 1600, true, {476, 32, 2048, 1536}}, {3100, 2400, true, {14, 48, 3072, 2304}},
        {1023, 768, true, {0, 0, 1023, 767}},      {512, 600, true, {0, 108, 512, 384}},
        {0, 0, true, {0, 0, 1024, 768}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.windowWidth << " x " << c.windowHeight
                                          << (c.wholeNumbers ? " by whole numbers" : ""));
        EXPECT_EQ(zn::placePicture(c.windowWidth, c.windowHeight, 1024, 768, c.wholeNumbers), c.picture);
    }
}

TEST(DisplayGeometry, InTheWindowAPixelIsThePicturesOwn) {
    const zn::Vector cells = zn::DisplayManager::instance().cellsAtWindowPixel(70, 100);
    EXPECT_FLOAT_EQ(cells.getX(), 5.46875f);
    EXPECT_FLOAT_EQ(cells.getY(), 3.125f);
}

} // namespace
