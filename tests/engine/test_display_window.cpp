#include "BadDataFile.h"
#include "DesktopWindow.h"
#include "DisplayFixture.h"
#include "DrawingFixture.h"
#include "LitPixels.h"
#include "LogFile.h"
#include "ScopedEnvironment.h"
#include "WindowCapture.h"
#include "XScreen.h"

#include <zn/Animation.h>
#include <zn/DisplayManager.h>
#include <zn/InputManager.h>
#include <zn/Sprite.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using zn::Color;
using zn::Vector;

class DisplayWindow : public DrawingFixture {
protected:
    // The window's title as the X server holds it once it has handled everything the window's own
    // connection has sent: asking for the window's position is a round trip on that connection.
    std::string titleShown() {
        window().getPosition();
        return titleOnScreen(window());
    }
};

// The brightest pixel of a rectangle: inside a bold glyph it has the text's colour at full strength.
sf::Color brightestPixel(const sf::Image& image, int left, int top, int width, int height) {
    sf::Color brightest = sf::Color::Black;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const sf::Color c = image.getPixel(x, y);
            if (c.r + c.g + c.b > brightest.r + brightest.g + brightest.b) {
                brightest = c;
            }
        }
    }
    return brightest;
}

TEST_F(DisplayWindow, OpensOneWindowOfTheGridSize) {
    EXPECT_EQ(window().getSize(), sf::Vector2u(1024, 768));
    EXPECT_TRUE(display.isRunning());
    sf::RenderWindow* first = desktopWindow();
    EXPECT_EQ(display.start(), 0);
    EXPECT_EQ(desktopWindow(), first);
}

TEST_F(DisplayWindow, TitleIsShownAtOnceAndKeptByEveryNewWindow) {
    EXPECT_EQ(titleShown(), "Zentho");
    display.setWindowTitle("Basket");
    EXPECT_EQ(display.getWindowTitle(), "Basket");
    EXPECT_EQ(titleShown(), "Basket") << "the open window";
    EXPECT_EQ(display.setFullScreen(true), 0);
    EXPECT_EQ(titleShown(), "Basket") << "the full-screen window";
    EXPECT_EQ(display.setFullScreen(false), 0);
    EXPECT_EQ(titleShown(), "Basket") << "the window made again";
    display.setWindowTitle(zn::WINDOW_TITLE);
    EXPECT_EQ(titleShown(), "Zentho");
}

TEST_F(DisplayWindow, GlyphLandsInItsCellOnly) {
    ASSERT_EQ(display.drawCell(Vector(10, 5), 'W', Color::RED), 0);
    const sf::Image image = frame();
    // The cell's top-left pixel is (128, 160); a 24-pixel glyph sits on a baseline 24 pixels below it.
    const int inCell = litPixels(image, sf::IntRect(126, 160, 20, 32));
    EXPECT_GT(inCell, 40);
    EXPECT_EQ(litPixels(image, sf::IntRect(0, 0, 1024, 768)), inCell);
    EXPECT_EQ(brightestPixel(image, 126, 160, 20, 32), sf::Color::Red);
}

TEST_F(DisplayWindow, EveryNamedColourDrawsInItsOwnColour) {
    const Color colours[] = {Color::RED,     Color::GREEN, Color::YELLOW, Color::BLUE,
                             Color::MAGENTA, Color::CYAN,  Color::WHITE};
    const sf::Color expected[] = {sf::Color::Red,     sf::Color::Green, sf::Color::Yellow, sf::Color::Blue,
                                  sf::Color::Magenta, sf::Color::Cyan,  sf::Color::White};
    for (int i = 0; i < 7; ++i) {
        display.drawCell(Vector(static_cast<float>(2 * i), 0), 'M', colours[i]);
    }
    const sf::Image image = frame();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(brightestPixel(image, static_cast<int>(2 * i * 12.8f), 0, 20, 32), expected[i]);
    }
}

TEST_F(DisplayWindow, BlackGlyphIsInvisibleOnItsBackground) {
    display.drawCell(Vector(3, 3), 'M', Color::BLACK);
    EXPECT_EQ(litPixels(frame(), sf::IntRect(0, 0, 1024, 768)), 0);
}

TEST_F(DisplayWindow, NoColorKeepsTheLastNamedColourAndStartsWhite) {
    display.drawCell(Vector(0, 0), 'M', Color::NO_COLOR);
    display.drawCell(Vector(4, 0), 'M', Color::RED);
    display.drawCell(Vector(8, 0), 'M', Color::NO_COLOR);
    display.drawCell(Vector(12, 0), 'M', static_cast<Color>(42));
    const sf::Image image = frame();
    EXPECT_EQ(brightestPixel(image, 0, 0, 20, 32), sf::Color::White);
    EXPECT_EQ(brightestPixel(image, static_cast<int>(8 * 12.8f), 0, 20, 32), sf::Color::Red);
    EXPECT_EQ(brightestPixel(image, static_cast<int>(12 * 12.8f), 0, 20, 32), sf::Color::Red);
}

struct PixelCase {
    int x;
    int y;
    bool black;
};

// Checks the given pixels of a frame drawn over a white window.
void expectPixels(const sf::Image& image, std::initializer_list<PixelCase> cases) {
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pixel (" << c.x << ", " << c.y << ")");
        EXPECT_EQ(isBlack(image.getPixel(c.x, c.y)), c.black);
    }
}

// A glyph drawn across one edge of the background of the cell at (90, 29), and the lines of pixels just
// inside and just outside that edge.
struct EdgeCase {
    const char* edge;
    Vector glyphAt;
    sf::IntRect inside;
    sf::IntRect outside;
};

TEST_F(DisplayWindow, CellBackgroundIsATenthOfACellLeftAndDownRelativeToTheView) {
    zn::WorldManager::instance().setView(zn::Box(Vector(80, 24), 80, 24));
    // The cell's corner is pixel (128, 160); its background covers (126.72, 163.2) to (139.52, 195.2), so
    // the pixels whose centres lie inside: columns 127 to 139, rows 163 to 194.
    const auto insideTheBackground = [](int x, int y) {
        return x >= 127 && x <= 139 && y >= 163 && y <= 194;
    };
    const EdgeCase cases[] = {
        {"left", Vector(89.5f, 29), {127, 163, 1, 32}, {126, 163, 1, 32}},
        {"right", Vector(90.8f, 29), {139, 163, 1, 32}, {140, 163, 1, 32}},
        {"top", Vector(90, 28.69f), {127, 163, 13, 1}, {127, 162, 13, 1}},
        {"bottom", Vector(90, 29.6f), {127, 194, 13, 1}, {127, 195, 13, 1}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.edge);
        // A frame starts black, and a background changes only what the frame drew before it.
        display.drawCell(c.glyphAt, 'M', Color::WHITE);
        const sf::Image before = frame();
        display.drawCell(Vector(90, 29), ' ', Color::WHITE);
        const sf::Image after = frame();
        display.present();

        // The glyph lights both sides of the edge, so an edge a pixel out of place would show.
        EXPECT_GT(litPixels(before, c.inside), 1);
        EXPECT_GT(litPixels(before, c.outside), 1);
        for (int y = 150; y < 210; ++y) {
            for (int x = 115; x < 155; ++x) {
                SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ")");
                const sf::Color expected =
                    insideTheBackground(x, y) ? sf::Color::Black : before.getPixel(x, y);
                ASSERT_EQ(after.getPixel(x, y), expected);
            }
        }
    }
}

TEST_F(DisplayWindow, BoxIsAOnePixelBlackOutlineAroundItsCells) {
    window().clear(sf::Color::White);
    display.drawBox(zn::Box(Vector(2, 1), 6, 1));
    // The box covers pixels (25.6, 32) to (102.4, 64); the outline lies just outside it.
    expectPixels(frame(), {{60, 30, false},
                           {60, 31, true},
                           {60, 32, false},
                           {60, 48, false},
                           {60, 63, false},
                           {60, 64, true},
                           {60, 65, false},
                           {24, 48, false},
                           {25, 48, true},
                           {26, 48, false},
                           {101, 48, false},
                           {102, 48, true},
                           {103, 48, false}});
}

TEST_F(DisplayWindow, PresentShowsTheFrameAndClearsToOpaqueBlack) {
    display.drawCell(Vector(10, 5), 'W', Color::WHITE);
    display.present();
    const sf::Image image = captureWindow(window());
    EXPECT_EQ(litPixels(image, sf::IntRect(0, 0, 1024, 768)), 0);
    EXPECT_EQ(image.getPixel(500, 400), sf::Color(0, 0, 0, 255));
}

// Presenting a frame the window already shows draws nothing, unless the window was exposed meanwhile. Pixels
// painted on the screen behind the program's back show which: a redrawn window covers them.
class RepeatedFrame : public DisplayWindow {
protected:
    // A word in the top-left corner, far from the painted spot.
    void drawWord() {
        for (int x = 0; x < 5; ++x) {
            display.drawCell(Vector(static_cast<float>(x), 0), "HELLO"[x], Color::YELLOW);
        }
    }
    void showWordThenPaintOverIt() {
        drawWord();
        display.present();
        ASSERT_EQ(screenPixel(window(), PAINTED_X, PAINTED_Y), sf::Color::Black);
        ASSERT_NE(screenPixel(window(), WORD_X, WORD_Y), sf::Color::Black);
        paintOnScreen(window(), 0, 0, 200, 100, PAINT);
    }

    // Inside the painted rectangle: black in the word's frame, clear of every glyph.
    static constexpr int PAINTED_X = 150;
    static constexpr int PAINTED_Y = 80;
    // The middle of the "H" stroke.
    static constexpr int WORD_X = 4;
    static constexpr int WORD_Y = 15;
    const sf::Color PAINT = sf::Color::Green;
};

TEST_F(RepeatedFrame, IsLeftOnScreenWithoutDrawing) {
    showWordThenPaintOverIt();
    drawWord();
    display.present();
    EXPECT_EQ(screenPixel(window(), PAINTED_X, PAINTED_Y), PAINT);

    display.drawCell(Vector(0, 0), 'J', Color::YELLOW);
    display.present();
    EXPECT_EQ(screenPixel(window(), PAINTED_X, PAINTED_Y), sf::Color::Black) << "a changed frame is drawn";
}

TEST_F(RepeatedFrame, IsDrawnAgainAfterTheWindowWasExposed) {
    showWordThenPaintOverIt();
    coverAndUncover(window());
    drawWord();
    display.present();
    EXPECT_EQ(screenPixel(window(), PAINTED_X, PAINTED_Y), sf::Color::Black);
    EXPECT_NE(screenPixel(window(), WORD_X, WORD_Y), sf::Color::Black);

    paintOnScreen(window(), 0, 0, 200, 100, PAINT);
    drawWord();
    display.present();
    EXPECT_EQ(screenPixel(window(), PAINTED_X, PAINTED_Y), PAINT) << "one exposure, one redraw";
}

TEST_F(RepeatedFrame, FlushedIntoTheWindowIsStillShownAndCleared) {
    showWordThenPaintOverIt();
    drawWord();
    display.flush();
    display.present();
    EXPECT_EQ(screenPixel(window(), PAINTED_X, PAINTED_Y), sf::Color::Black);
    EXPECT_EQ(litPixels(captureWindow(window())), 0);
}

TEST_F(DisplayWindow, StopClosesTheWindowAndDrawingNoLongerReachesIt) {
    display.stop();
    EXPECT_FALSE(window().isOpen());
}

TEST_F(DisplayWindow, StartAfterStopWithoutADisplayServerFailsWithItsMessage) {
    display.stop();
    startFreshLog();
    ScopedEnvironment environment;
    environment.set("DISPLAY", ":4242");
    EXPECT_EQ(display.start(), -1);
    EXPECT_EQ(readLogFile(), "Failed to create RenderWindow.\n");
    EXPECT_FALSE(display.hasWindow());
}

TEST_F(DisplayWindow, StartAfterStopOpensAWindowToDrawInAgain) {
    display.stop();
    ASSERT_EQ(display.start(), 0);
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(window().getSize(), sf::Vector2u(1024, 768));
    display.drawCell(Vector(40, 12), 'M', Color::WHITE);
    EXPECT_GT(litPixels(frame(), sf::IntRect(512, 384, 13, 32)), 0);
}

// Full screen on the test server's 1280 x 1024 screen: the 1024 x 768 picture is scaled by 1.25 to
// 1280 x 960 and stands 32 pixels down, between two black bars.
class FullScreen : public DisplayWindow {
protected:
    // Letters in the first and last cells of the grid, so that the lit pixels span the whole picture.
    sf::Image drawCorners() {
        display.drawCell(Vector(0, 0), 'M', Color::WHITE);
        display.drawCell(Vector(79, 23), 'M', Color::WHITE);
        return frame();
    }
};

TEST_F(FullScreen, FillsTheScreenWithThePictureScaledBetweenBlackBars) {
    const sf::IntRect windowed = litBounds(drawCorners());
    display.present();

    ASSERT_EQ(display.setFullScreen(true), 0);
    EXPECT_TRUE(display.isFullScreen());
    EXPECT_EQ(window().getSize(), sf::Vector2u(1280, 1024));
    EXPECT_EQ(window().getPosition(), sf::Vector2i(0, 0));
    const sf::Image full = drawCorners();
    ASSERT_EQ(full.getSize(), sf::Vector2u(1280, 1024));
    EXPECT_EQ(litPixels(full, sf::IntRect(0, 0, 1280, 32)), 0) << "the top bar";
    EXPECT_EQ(litPixels(full, sf::IntRect(0, 992, 1280, 32)), 0) << "the bottom bar";
    const sf::IntRect scaled = litBounds(full);
    EXPECT_NEAR(scaled.left, windowed.left * 1.25, 2);
    EXPECT_NEAR(scaled.top, 32 + windowed.top * 1.25, 2);
    EXPECT_NEAR(scaled.width, windowed.width * 1.25, 3);
    EXPECT_NEAR(scaled.height, windowed.height * 1.25, 3);
    EXPECT_EQ(display.widthInPixels(), 1024) << "the picture keeps its size";
}

TEST_F(FullScreen, SwitchingBackGivesTheSameWindowPictureAsBefore) {
    const sf::Image before = drawCorners();
    display.present();
    ASSERT_EQ(display.setFullScreen(true), 0);
    EXPECT_EQ(display.setFullScreen(true), 0) << "already in full screen";
    ASSERT_EQ(display.setFullScreen(false), 0);
    EXPECT_FALSE(display.isFullScreen());
    EXPECT_EQ(window().getSize(), sf::Vector2u(1024, 768));
    const sf::Image after = drawCorners();
    ASSERT_EQ(after.getSize(), before.getSize());
    EXPECT_TRUE(
        std::equal(before.getPixelsPtr(), before.getPixelsPtr() + 1024 * 768 * 4, after.getPixelsPtr()));
}

TEST_F(FullScreen, TheNewWindowShowsTheFrameAtItsNextPresent) {
    // The same frame as the one shown before the switch is drawn into the new window all the same.
    for (int i = 0; i < 2; ++i) {
        display.drawCell(Vector(40, 12), 'M', Color::WHITE);
        display.present();
        if (i == 0) {
            ASSERT_EQ(display.setFullScreen(true), 0);
        }
    }
    // Cell (40, 12) is pixel (512, 384) of the picture: (640, 512) on the screen.
    EXPECT_NE(screenPixel(window(), 648, 530), sf::Color::Black);
}

TEST_F(DisplayWindow, AnimationDrawsInItsColourOverrideWhileItHasOne) {
    zn::Sprite sprite(1);
    sprite.setWidth(1);
    sprite.setHeight(1);
    sprite.setColor(Color::YELLOW);
    sprite.pushFrame(zn::Frame(1, 1, "M"));
    zn::Animation animation;
    animation.setSprite(&sprite);
    const Color overrides[] = {Color::RED, Color::NO_COLOR};
    const sf::Color expected[] = {sf::Color::Red, sf::Color::Yellow};
    for (int i = 0; i < 2; ++i) {
        animation.setColorOverride(overrides[i]);
        animation.draw(Vector(10.5f, 5.5f));
        EXPECT_EQ(brightestPixel(frame(), 126, 160, 20, 32), expected[i]);
        display.present();
    }
}

TEST(DisplayStart, MissingFontFailsButKeepsTheWindow) {
    TempWorkDir dir;
    startFreshLog();
    zn::DisplayManager& display = zn::DisplayManager::instance();
    EXPECT_EQ(display.start(), -1);
    EXPECT_EQ(readLogFile(),
              "Failed to load font zn-font.ttf.\nCannot read zn-font.ttf: No such file or directory.\n");
    ASSERT_TRUE(display.hasWindow());
    ASSERT_NE(desktopWindow(), nullptr);
    EXPECT_TRUE(desktopWindow()->isOpen());
    EXPECT_FALSE(display.isRunning());
    EXPECT_EQ(zn::InputManager::instance().start(), -1);
    display.stop();
}

TEST(DisplayStart, LoadsTheFontFromTheFileItIsGiven) {
    TempWorkDir dir;
    startFreshLog();
    zn::DisplayManager& display = zn::DisplayManager::instance();
    display.setFontFile(ZENTHO_FONT_FILE);
    EXPECT_EQ(display.start(), 0);
    EXPECT_EQ(readLogFile(), "");
    display.stop();
    display.setFontFile(zn::FONT_FILE_NAME);
}

TEST(DisplayStart, MissingFontFileItIsGivenIsNamedInTheLog) {
    TempWorkDir dir;
    installFont();
    startFreshLog();
    zn::DisplayManager& display = zn::DisplayManager::instance();
    display.setFontFile("fonts/zn-font.ttf");
    EXPECT_EQ(display.start(), -1);
    EXPECT_EQ(readLogFile(), "Failed to load font fonts/zn-font.ttf.\n"
                             "Cannot read fonts/zn-font.ttf: No such file or directory.\n");
    EXPECT_FALSE(display.isRunning());
    display.stop();
    display.setFontFile(zn::FONT_FILE_NAME);
}

class FontAtABadPath : public ::testing::TestWithParam<BadPath> {};

// A FIFO at the font's path held the start for ever, and a link to /dev/zero read without end: each is
// refused unread, and the start fails with its usual line and the reason.
TEST_P(FontAtABadPath, FailsTheStartWithItsReason) {
    TempWorkDir dir;
    startFreshLog();
    ASSERT_TRUE(putBadPath(zn::FONT_FILE_NAME, GetParam(), zn::FONT_FILE_LIMIT));
    zn::DisplayManager& display = zn::DisplayManager::instance();
    EXPECT_EQ(display.start(), -1);
    EXPECT_EQ(readLogFile(), "Failed to load font zn-font.ttf.\nCannot read zn-font.ttf: " +
                                 refusalOf(GetParam(), zn::FONT_FILE_LIMIT, "font file") + ".\n");
    EXPECT_FALSE(display.isRunning());
    display.stop();
}

INSTANTIATE_TEST_SUITE_P(Each, FontAtABadPath, ::testing::ValuesIn(everyBadPath()),
                         [](const ::testing::TestParamInfo<BadPath>& info) { return nameOf(info.param); });

TEST(DisplayStart, FontThatIsNoFontFailsTheStartWithItsReason) {
    TempWorkDir dir;
    startFreshLog();
    dir.writeFile(zn::FONT_FILE_NAME, "not a TrueType font");
    zn::DisplayManager& display = zn::DisplayManager::instance();
    EXPECT_EQ(display.start(), -1);
    EXPECT_EQ(readLogFile(), "Failed to load font zn-font.ttf.\n"
                             "Cannot read zn-font.ttf: it is not a font that can be drawn with.\n");
    display.stop();
}

} // namespace
