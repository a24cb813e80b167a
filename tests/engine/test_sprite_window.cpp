// Sprites read from files drawn by their animations in a real window, compared pixel for pixel with the
// same cells drawn straight through the display manager's two drawCell operations.
#include "DesktopWindow.h"
#include "DisplayFixture.h"
#include "LogFile.h"
#include "WindowCapture.h"

#include <zn/Animation.h>
#include <zn/DisplayManager.h>
#include <zn/ResourceManager.h>
#include <zn/Sprite.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using zn::Color;
using zn::DrawingColor;
using zn::Vector;

const DrawingColor ORANGE{255, 128, 0, 255};
const DrawingColor NAVY{0, 0, 128, 255};

// A 4 x 2 box of box-drawing characters in UTF-8.
const std::u32string BOX = U"\u250C\u2500\u2500\u2510\u2514\u2500\u2500\u2518";
const std::string BOX_ROWS = "\u250C\u2500\u2500\u2510\n\u2514\u2500\u2500\u2518\n";
// The place the sprites are drawn at: their cells are columns 8 to 11 and rows 4 and 5.
const Vector CENTRE(10, 5);
const int LEFT_COLUMN = 8;
const int TOP_ROW = 4;

// A sprite file of one 4 x 2 frame of `rows`, with the colour line and any further header line given.
std::string spriteFile(const std::string& color, const std::string& extraHeader, const std::string& rows) {
    return "<HEADER>\nframes 1\nheight 2\nwidth 4\ncolor " + color + "\nslowdown 1\n" + extraHeader +
           "</HEADER>\n<BODY>\n" + rows + "end\n</BODY>\n<FOOTER>\nversion 1\n</FOOTER>\n";
}

class SpriteWindow : public DisplayFixture {
protected:
    void TearDown() override {
        zn::ResourceManager::instance().stop();
        DisplayFixture::TearDown();
    }

    zn::Sprite* load(const std::string& contents) {
        dir.writeFile("s.txt", contents);
        if (zn::ResourceManager::instance().loadSprite("s.txt", "s") != 0) {
            return nullptr;
        }
        return zn::ResourceManager::instance().getSprite("s");
    }
    // The finished frame, read back; the window is then cleared for the next.
    sf::Image frame() {
        display.flush();
        sf::Image image = captureWindow(*desktopWindow());
        display.present();
        return image;
    }

    zn::DisplayManager& display = zn::DisplayManager::instance();
};

// Whether two pictures are the same, pixel for pixel.
bool samePixels(const sf::Image& a, const sf::Image& b) {
    if (a.getSize() != b.getSize()) {
        return false;
    }
    for (unsigned int y = 0; y < a.getSize().y; ++y) {
        for (unsigned int x = 0; x < a.getSize().x; ++x) {
            if (a.getPixel(x, y) != b.getPixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Calls `drawOne(cell, index)` for each cell of the 4 x 2 frame drawn at CENTRE, in row order.
void forEachCell(const std::function<void(const Vector&, std::size_t)>& drawOne) {
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            drawOne(Vector(static_cast<float>(LEFT_COLUMN + x), static_cast<float>(TOP_ROW + y)),
                    static_cast<std::size_t>(y * 4 + x));
        }
    }
}

void drawCodePoints(const std::u32string& codePoints, DrawingColor foreground, DrawingColor background) {
    forEachCell([&](const Vector& cell, std::size_t i) {
        zn::DisplayManager::instance().drawCell(cell, codePoints[i], foreground, background);
    });
}

void drawCharacters(const std::string& text, Color color) {
    forEachCell([&](const Vector& cell, std::size_t i) {
        zn::DisplayManager::instance().drawCell(cell, text[i], color);
    });
}

struct DrawingCase {
    const char* name;
    std::string file;
    Color override;
    // The same cells drawn straight through the display manager.
    std::function<void()> drawStraight;
};

// Shows the case by its name in test listings.
void PrintTo(const DrawingCase& c, std::ostream* out) {
    *out << c.name;
}

class SpriteDrawnByItsAnimation : public SpriteWindow, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(SpriteDrawnByItsAnimation, ShowsTheSamePixelsAsItsCellsDrawnStraight) {
    zn::Sprite* sprite = load(GetParam().file);
    ASSERT_NE(sprite, nullptr) << readLogFile();
    zn::Animation animation;
    animation.setSprite(sprite);
    animation.setColorOverride(GetParam().override);
    ASSERT_EQ(animation.draw(CENTRE), 0);
    const sf::Image drawn = frame();
    GetParam().drawStraight();
    const sf::Image straight = frame();
    EXPECT_TRUE(samePixels(drawn, straight));
    // Something was drawn at all: the comparison is not between two black windows.
    EXPECT_NE(drawn.getPixel(LEFT_COLUMN * 1024 / 80 + 6, TOP_ROW * 32 + 16), sf::Color::Black);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteDrawnByItsAnimation,
    ::testing::Values(
        DrawingCase{"Utf8RowsInRgbOnABackground", spriteFile("#FF8000", "background #000080\n", BOX_ROWS),
                    Color::NO_COLOR, [] { drawCodePoints(BOX, ORANGE, NAVY); }},
        DrawingCase{"Utf8RowsInANamedColourWithoutBackground", spriteFile("yellow", "", BOX_ROWS),
                    Color::NO_COLOR,
                    [] { drawCodePoints(BOX, zn::drawingColorOf(Color::YELLOW), zn::TRANSPARENT); }},
        DrawingCase{"AsciiInRgb", spriteFile("#FF8000", "", "|##|\n+--+\n"), Color::NO_COLOR,
                    [] { drawCodePoints(U"|##|+--+", ORANGE, zn::TRANSPARENT); }},
        DrawingCase{"RgbSpriteInItsColourOverride", spriteFile("#FF8000", "background #000080\n", BOX_ROWS),
                    Color::RED, [] { drawCodePoints(BOX, zn::drawingColorOf(Color::RED), NAVY); }},
        DrawingCase{"TodaysFormat", spriteFile("cyan", "", "(##)\n-oo-\n"), Color::NO_COLOR,
                    [] { drawCharacters("(##)-oo-", Color::CYAN); }},
        DrawingCase{"TodaysFormatInItsColourOverride", spriteFile("cyan", "", "(##)\n-oo-\n"), Color::RED,
                    [] { drawCharacters("(##)-oo-", Color::RED); }},
        DrawingCase{"SingleByteTextThatIsNotUtf8", spriteFile("white", "", "#\xB0\xB1#\n#\xB2\xDB#\n"),
                    Color::NO_COLOR, [] { drawCharacters("#\xB0\xB1##\xB2\xDB#", Color::WHITE); }}),
    [](const ::testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.name); });

// The pixel in the middle of a cell's top-left quarter: box-drawing glyphs leave it bare, so the cell's
// background shows there.
sf::Vector2u bareCorner(int column, int row) {
    return sf::Vector2u(static_cast<unsigned int>(column * 1024 / 80 + 3),
                        static_cast<unsigned int>(row * 32 + 6));
}

// What a player sees of the RGB sprite: its background fills its cells exactly, its glyphs are drawn in its
// colour and stay inside the cells.
TEST_F(SpriteWindow, RgbSpriteFillsItsCellsWithItsBackgroundAndKeepsItsGlyphsInside) {
    zn::Sprite* sprite = load(spriteFile("#FF8000", "background #000080\n", BOX_ROWS));
    ASSERT_NE(sprite, nullptr) << readLogFile();
    zn::Animation animation;
    animation.setSprite(sprite);
    animation.draw(CENTRE);
    const sf::Image drawn = frame();

    const sf::Color navy(0, 0, 128);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const sf::Vector2u corner = bareCorner(LEFT_COLUMN + x, TOP_ROW + y);
            EXPECT_EQ(drawn.getPixel(corner.x, corner.y), navy) << "cell " << x << ", " << y;
        }
    }
    // The cells span pixels 102.4 to 153.6 across and 128 to 192 down: nothing outside them is drawn.
    for (unsigned int y = 100; y < 220; ++y) {
        for (unsigned int x = 80; x < 180; ++x) {
            const bool inside = x >= 102 && x <= 153 && y >= 128 && y < 192;
            if (!inside) {
                ASSERT_EQ(drawn.getPixel(x, y), sf::Color::Black) << "pixel " << x << ", " << y;
            }
        }
    }
    // A horizontal line's ink, in the sprite's colour at full strength.
    int orange = 0;
    for (unsigned int y = 128; y < 160; ++y) {
        for (unsigned int x = 116; x < 128; ++x) {
            orange += drawn.getPixel(x, y) == sf::Color(255, 128, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(orange, 0);
}

} // namespace
