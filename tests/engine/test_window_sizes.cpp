#include "DesktopWindow.h"
#include "DisplayFixture.h"
#include "Eventually.h"
#include "LitPixels.h"
#include "LogFile.h"
#include "WindowCapture.h"
#include "XScreen.h"

#include <zn/DisplayManager.h>
#include <zn/InputManager.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using zn::Color;
using zn::DrawingColor;
using zn::Vector;

// Whether the window's pixels at `origin` on are the picture's, each one repeated as a `scale` x `scale`
// square.
bool showsPictureScaled(const sf::Image& window, const sf::Image& picture, sf::Vector2i origin, int scale) {
    for (unsigned int y = 0; y < picture.getSize().y * scale; ++y) {
        for (unsigned int x = 0; x < picture.getSize().x * scale; ++x) {
            const sf::Color shown = window.getPixel(origin.x + x, origin.y + y);
            if (shown != picture.getPixel(x / scale, y / scale)) {
                ADD_FAILURE() << "window pixel (" << origin.x + x << ", " << origin.y + y << ")";
                return false;
            }
        }
    }
    return true;
}

// A display whose grid, cell or window size and window settings are chosen before it starts, with the
// world's view at the grid; the default sizes and settings are given back afterwards.
class ChosenWindow : public ::testing::Test {
protected:
    // Starts the display with the grid and, where they are not 0, the cells' size.
    void start(int columns, int rows, int cellWidth = 0, int cellHeight = 0) {
        installFont();
        startFreshLog();
        ASSERT_EQ(display.setGrid(columns, rows), 0);
        if (cellWidth > 0) {
            ASSERT_EQ(display.setCellSize(cellWidth, cellHeight), 0);
        }
        zn::WorldManager::instance().setView(
            zn::Box(Vector(0, 0), static_cast<float>(columns), static_cast<float>(rows)));
        ASSERT_EQ(display.start(), 0);
    }
    void TearDown() override {
        display.stop();
        display.setResizable(false);
        display.setWholeNumberScaling(false);
        EXPECT_EQ(display.setGrid(80, 24), 0);
        EXPECT_EQ(display.setWindowSize(1024, 768), 0);
    }

    sf::RenderWindow& window() { return *desktopWindow(); }
    sf::Image frame() {
        display.flush();
        return captureWindow(window());
    }
    // Resizes the window from outside and waits until the display has heard of it.
    void resizeTo(int width, int height) {
        resizeFromOutside(window(), width, height);
        const sf::Vector2u size(static_cast<unsigned int>(width), static_cast<unsigned int>(height));
        ASSERT_TRUE(eventually([&] {
            zn::InputManager::instance().pollInput();
            return window().getSize() == size;
        }));
    }
    // Letters in the first and last cells of the grid, so that the lit pixels span the whole picture.
    sf::Image drawCorners() {
        display.drawCell(Vector(0, 0), 'M', Color::WHITE);
        const Vector last(static_cast<float>(display.widthInCells() - 1),
                          static_cast<float>(display.heightInCells() - 1));
        display.drawCell(last, 'M', Color::WHITE);
        return frame();
    }

    TempWorkDir dir;
    zn::DisplayManager& display = zn::DisplayManager::instance();
};

TEST_F(ChosenWindow, AGridOfChosenCellsOpensAWindowOfGridTimesCellAndItsLastCellLandsOnItsPixels) {
    start(100, 40, 12, 20);
    EXPECT_EQ(window().getSize(), sf::Vector2u(1200, 800));
    EXPECT_EQ(display.characterSize(), 24u);
    // The last cell's corner is pixel (1188, 780): its background covers it exactly, 12 x 20 pixels, and its
    // glyph stays inside it.
    ASSERT_EQ(display.drawCell(Vector(99, 39), U'M', DrawingColor{255, 255, 255}, DrawingColor{255, 0, 0}),
              0);
    const sf::Image image = frame();
    EXPECT_EQ(litPixels(image, sf::IntRect(1188, 780, 12, 20)), 240) << "the whole cell";
    EXPECT_EQ(litPixels(image), 240) << "nothing beyond the cell";
    EXPECT_EQ(image.getPixel(1188, 780), sf::Color::Red);
    EXPECT_EQ(image.getPixel(1199, 799), sf::Color::Red);
    EXPECT_EQ(image.getPixel(1193, 770), sf::Color::Black);
}

TEST_F(ChosenWindow, ACharactersBackgroundStaysATenthOfACellLeftAndDownAtAnyCellSize) {
    start(100, 40, 12, 20);
    // Green cells all round the cell (50, 20), whose corner is pixel (600, 400); its background then covers
    // (598.8, 402) to (610.8, 422): the pixels whose centres lie inside, columns 599 to 610 and rows 402
    // to 421.
    for (int y = 19; y <= 21; ++y) {
        for (int x = 49; x <= 51; ++x) {
            display.drawCell(Vector(static_cast<float>(x), static_cast<float>(y)), U' ',
                             DrawingColor{255, 255, 255}, DrawingColor{0, 255, 0});
        }
    }
    ASSERT_EQ(display.drawCell(Vector(50, 20), ' ', Color::WHITE), 0);
    const sf::Image image = frame();
    for (int y = 380; y < 440; ++y) {
        for (int x = 588; x < 624; ++x) {
            SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ")");
            const bool inside = x >= 599 && x <= 610 && y >= 402 && y <= 421;
            ASSERT_EQ(image.getPixel(x, y), inside ? sf::Color::Black : sf::Color::Green);
        }
    }
}

// A window resized from outside: by force, when it has no resize handle, or as the player would, when it has
// one; the picture must never be stretched or cut.
class ResizedWindow : public ChosenWindow, public ::testing::WithParamInterface<bool> {
protected:
    void startResizable(int columns, int rows, int cellWidth = 0, int cellHeight = 0) {
        display.setResizable(GetParam());
        start(columns, rows, cellWidth, cellHeight);
    }
};

TEST_P(ResizedWindow, ShowsThePictureAsLargeAsItFitsCentredBetweenBlackBars) {
    startResizable(80, 24);
    const sf::IntRect windowed = litBounds(drawCorners());
    display.present();

    // 1280 / 1024 = 1.25 < 1000 / 768: the picture becomes 1280 x 960, 20 pixels down.
    resizeTo(1280, 1000);
    const sf::Image resized = drawCorners();
    ASSERT_EQ(resized.getSize(), sf::Vector2u(1280, 1000));
    EXPECT_EQ(litPixels(resized, sf::IntRect(0, 0, 1280, 20)), 0) << "the top bar";
    EXPECT_EQ(litPixels(resized, sf::IntRect(0, 980, 1280, 20)), 0) << "the bottom bar";
    const sf::IntRect scaled = litBounds(resized);
    EXPECT_NEAR(scaled.left, windowed.left * 1.25, 2);
    EXPECT_NEAR(scaled.top, 20 + windowed.top * 1.25, 2);
    EXPECT_NEAR(scaled.width, windowed.width * 1.25, 3);
    EXPECT_NEAR(scaled.height, windowed.height * 1.25, 3);
    EXPECT_EQ(display.cellsAtWindowPixel(80, 140), Vector(5, 3));
    EXPECT_EQ(display.widthInPixels(), 1024) << "the picture keeps its size";
}

TEST_P(ResizedWindow, ByWholeNumbersShowsThePictureAtItsOwnSizeUntilTwiceItFits) {
    display.setWholeNumberScaling(true);
    startResizable(80, 24);
    const sf::Image windowed = drawCorners();
    display.present();

    // Neither 1280 / 1024 nor 1000 / 768 reaches 2: the picture stays 1024 x 768, centred.
    resizeTo(1280, 1000);
    const sf::Image resized = drawCorners();
    ASSERT_EQ(resized.getSize(), sf::Vector2u(1280, 1000));
    EXPECT_TRUE(showsPictureScaled(resized, windowed, sf::Vector2i(128, 116), 1));
    EXPECT_EQ(litPixels(resized), litPixels(windowed)) << "black bars all round";
    EXPECT_EQ(display.cellsAtWindowPixel(192, 212), Vector(5, 3));
}

// A 480 x 384 picture, 40 x 12 cells of 12 x 32 pixels, in a window resized to 1100 x 800: as large as fits
// it is 1000 x 800 (a scale of 2.083...), by whole numbers 960 x 768, its pixels doubled and not smoothed.
struct ScaleCase {
    const char* name;
    bool wholeNumbers;
    sf::IntRect picture;
};

TEST_P(ResizedWindow, ScalesThePictureByTheLargestWholeNumberThatFitsOrAsLargeAsItFits) {
    const ScaleCase cases[] = {
        {"as large as fits", false, sf::IntRect(50, 0, 1000, 800)},
        {"by whole numbers", true, sf::IntRect(70, 16, 960, 768)},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        display.setWholeNumberScaling(c.wholeNumbers);
        startResizable(40, 12, 12, 32);
        const sf::Image windowedPicture = drawCorners();
        const sf::IntRect windowed = litBounds(windowedPicture);
        display.present();
        resizeTo(1100, 800);
        const sf::Image resized = drawCorners();
        const float scale = static_cast<float>(c.picture.width) / 480.0f;
        const sf::IntRect scaled = litBounds(resized);
        EXPECT_NEAR(scaled.left, c.picture.left + windowed.left * scale, 2);
        EXPECT_NEAR(scaled.top, c.picture.top + windowed.top * scale, 2);
        EXPECT_NEAR(scaled.width, windowed.width * scale, 3);
        EXPECT_NEAR(scaled.height, windowed.height * scale, 3);
        if (c.wholeNumbers) {
            EXPECT_TRUE(showsPictureScaled(resized, windowedPicture, sf::Vector2i(70, 16), 2))
                << "every pixel of the picture a 2 x 2 square of the window's";
        }
        EXPECT_EQ(litPixels(resized, sf::IntRect(0, 0, c.picture.left, 800)), 0) << "the left bar";
        EXPECT_EQ(display.cellsAtWindowPixel(c.picture.left + c.picture.width - 1, c.picture.top),
                  Vector(40.0f - 40.0f / static_cast<float>(c.picture.width), 0.0f));
        display.stop();
    }
}

TEST_P(ResizedWindow, DrawsTheFirstFrameAfterTheResizeWholeEvenWhenItIsTheSameFrame) {
    startResizable(80, 24);
    display.drawCell(Vector(40, 12), 'M', Color::WHITE);
    display.present();
    resizeTo(1280, 1000);
    // Stale pixels on the screen where the bar now is: the frame drawn whole covers them with black.
    paintOnScreen(window(), 0, 0, 1280, 20, sf::Color::Green);
    display.drawCell(Vector(40, 12), 'M', Color::WHITE);
    display.present();
    EXPECT_EQ(screenPixel(window(), 640, 10), sf::Color::Black);
    // Cell (40, 12) is pixel (512, 384) of the picture: (640, 500) in the window.
    EXPECT_NE(screenPixel(window(), 648, 518), sf::Color::Black);
}

INSTANTIATE_TEST_SUITE_P(ByForceOrByHand, ResizedWindow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Resizable") : std::string("NotResizable");
                         });

TEST_F(ChosenWindow, InFullScreenByWholeNumbersThePictureKeepsItsOwnSizeCentred) {
    display.setWholeNumberScaling(true);
    start(80, 24);
    const sf::Image windowed = drawCorners();
    display.present();
    // 1280 x 1024 holds the 1024 x 768 picture once only.
    ASSERT_EQ(display.setFullScreen(true), 0);
    const sf::Image full = drawCorners();
    ASSERT_EQ(full.getSize(), sf::Vector2u(1280, 1024));
    EXPECT_TRUE(showsPictureScaled(full, windowed, sf::Vector2i(128, 128), 1));
    EXPECT_EQ(litPixels(full), litPixels(windowed));
    EXPECT_EQ(display.cellsAtWindowPixel(192, 224), Vector(5, 3));
}

TEST_F(ChosenWindow, OnlyAResizableWindowLetsAWindowManagerChangeItsSize) {
    start(80, 24);
    EXPECT_TRUE(asksForAFixedSize(window())) << "the window by default";
    display.setResizable(true);
    EXPECT_TRUE(window().isOpen());
    EXPECT_FALSE(asksForAFixedSize(window())) << "made anew with a handle";
    EXPECT_EQ(window().getSize(), sf::Vector2u(1024, 768));
    display.drawCell(Vector(40, 12), 'M', Color::WHITE);
    EXPECT_GT(litPixels(frame(), sf::IntRect(512, 384, 13, 32)), 0);
    display.present();

    ASSERT_EQ(display.setFullScreen(true), 0);
    ASSERT_EQ(display.setFullScreen(false), 0);
    EXPECT_FALSE(asksForAFixedSize(window())) << "back from full screen";
    display.setResizable(false);
    EXPECT_TRUE(asksForAFixedSize(window()));
    EXPECT_EQ(readLogFile(), "");
}

} // namespace
