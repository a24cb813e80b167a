#include "DrawingFixture.h"
#include "LogFile.h"
#include "PresentedFrames.h"
#include "TempWorkDir.h"

#include <platform/GlyphFit.h>
#include <platform/PixelPlatform.h>
#include <zn/DisplayManager.h>
#include <zn/Utf8.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zn::Color;
using zn::DrawingColor;
using zn::PixelRect;
using zn::Vector;

const DrawingColor WHITE{255, 255, 255, 255};
const DrawingColor OPAQUE_BLACK{0, 0, 0, 255};
const DrawingColor BLUE_BACKGROUND{0, 0, 160, 255};

// What a page of cells is drawn with by default: code points 32 to 126 and Latin-1's 160 to 255, box
// drawing and block elements, and the rest of code page 437's characters.
std::u32string bakedRepertoire() {
    std::u32string codePoints;
    for (char32_t c = 0x20; c <= 0x7E; ++c) {
        codePoints += c;
    }
    for (char32_t c = 0xA0; c <= 0xFF; ++c) {
        codePoints += c;
    }
    for (char32_t c = 0x2500; c <= 0x259F; ++c) {
        codePoints += c;
    }
    codePoints += U"☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼▬↨↑↓→←∟↔▲▼⌂₧ƒ⌐αΓπΣστΦΘΩδ∞φε∩≡≥≤⌠⌡≈∙√ⁿ■";
    return codePoints;
}

std::string codePointName(char32_t codePoint) {
    std::ostringstream name;
    name << "U+" << std::hex << std::uppercase << static_cast<unsigned long>(codePoint);
    return name.str();
}

sf::Color sfml(DrawingColor color) {
    return sf::Color(color.red, color.green, color.blue, color.alpha);
}

bool contains(const PixelRect& rect, int x, int y) {
    return x >= rect.left && x < rect.left + rect.width && y >= rect.top && y < rect.top + rect.height;
}

int brightness(sf::Color c) {
    return std::min({c.r, c.g, c.b});
}

// Cells of one size laid over the window, drawn through the platform as the display manager draws a cell.
struct CellGrid {
    float width;
    float height;

    int columns() const { return static_cast<int>(1024.0f / width); }
    int rows() const { return static_cast<int>(768.0f / height); }
    PixelRect cell(int column, int row) const {
        return PixelRect{static_cast<float>(column) * width, static_cast<float>(row) * height, width, height};
    }
    PixelRect pixels(int column, int row) const { return zn::cellPixels(cell(column, row)); }
    void draw(int column, int row, char32_t codePoint, DrawingColor foreground,
              DrawingColor background = zn::TRANSPARENT) const {
        auto& platform = static_cast<zn::PixelPlatform&>(zn::platformInUse());
        if (background.alpha != 0) {
            platform.addFill(cell(column, row), background);
        }
        platform.addCellGlyph(cell(column, row), codePoint, foreground);
    }
};

const CellGrid GRIDS[] = {{12.8f, 32.0f}, {10.0f, 20.0f}};

class CellGlyphs : public DrawingFixture {
protected:
    // The frame shown and the window's own connection to the X server caught up with it.
    void presentAndSync() {
        display.present();
        window().getPosition();
    }
};

// Every glyph of the repertoire, drawn white on a blue background in every other cell of every other row,
// so that each drawn cell has only black ones round it: no pixel outside the drawn cells may be lit, and
// every glyph with ink must show some inside its cell.
TEST_F(CellGlyphs, EveryGlyphOfTheRepertoireStaysInsideItsCell) {
    const std::u32string repertoire = bakedRepertoire();
    for (const CellGrid& grid : GRIDS) {
        SCOPED_TRACE(std::to_string(grid.width) + " x " + std::to_string(grid.height));
        const int across = (grid.columns() + 1) / 2;
        const int perFrame = across * ((grid.rows() + 1) / 2);
        for (std::size_t first = 0; first < repertoire.size(); first += static_cast<std::size_t>(perFrame)) {
            const std::size_t count = std::min(repertoire.size() - first, static_cast<std::size_t>(perFrame));
            std::vector<PixelRect> drawn;
            for (std::size_t i = 0; i < count; ++i) {
                const int column = 2 * (static_cast<int>(i) % across);
                const int row = 2 * (static_cast<int>(i) / across);
                grid.draw(column, row, repertoire[first + i], WHITE, BLUE_BACKGROUND);
                drawn.push_back(grid.pixels(column, row));
            }
            const sf::Image image = frame();
            int litOutside = 0;
            for (int y = 0; y < 768; ++y) {
                for (int x = 0; x < 1024; ++x) {
                    const bool inside = std::any_of(drawn.begin(), drawn.end(), [&](const PixelRect& cell) {
                        return contains(cell, x, y);
                    });
                    litOutside += !inside && image.getPixel(x, y) != sf::Color::Black ? 1 : 0;
                }
            }
            EXPECT_EQ(litOutside, 0);
            for (std::size_t i = 0; i < count; ++i) {
                const char32_t codePoint = repertoire[first + i];
                const PixelRect& cell = drawn[i];
                int ink = 0;
                for (int y = static_cast<int>(cell.top); y < cell.top + cell.height; ++y) {
                    for (int x = static_cast<int>(cell.left); x < cell.left + cell.width; ++x) {
                        ink += image.getPixel(x, y) != sfml(BLUE_BACKGROUND) ? 1 : 0;
                    }
                }
                if (codePoint != U' ' && codePoint != U'\u00A0') {
                    EXPECT_GT(ink, 0) << codePointName(codePoint) << " shows no ink";
                }
            }
            display.present();
        }
    }
}

// The brightest row of a cell's middle column, or column of its middle row: where a line through it runs.
int brightestRow(const sf::Image& image, const PixelRect& cell) {
    const int x = static_cast<int>(cell.left + cell.width / 2);
    int best = static_cast<int>(cell.top);
    for (int y = best; y < cell.top + cell.height; ++y) {
        best = brightness(image.getPixel(x, y)) > brightness(image.getPixel(x, best)) ? y : best;
    }
    return best;
}

int brightestColumn(const sf::Image& image, const PixelRect& cell) {
    const int y = static_cast<int>(cell.top + cell.height / 2);
    int best = static_cast<int>(cell.left);
    for (int x = best; x < cell.left + cell.width; ++x) {
        best = brightness(image.getPixel(x, y)) > brightness(image.getPixel(best, y)) ? x : best;
    }
    return best;
}

// The dimmest pixel of a row from x to the end, or of a column from y to the end.
int dimmestAcross(const sf::Image& image, int y, int fromX, int toX) {
    int dimmest = 255;
    for (int x = fromX; x < toX; ++x) {
        dimmest = std::min(dimmest, brightness(image.getPixel(x, y)));
    }
    return dimmest;
}

int dimmestDown(const sf::Image& image, int x, int fromY, int toY) {
    int dimmest = 255;
    for (int y = fromY; y < toY; ++y) {
        dimmest = std::min(dimmest, brightness(image.getPixel(x, y)));
    }
    return dimmest;
}

// A box of lines with a cross inside, and a block of full blocks: the lines run unbroken from cell to cell
// and through the corners, and the blocks fill their cells whole.
TEST_F(CellGlyphs, BoxDrawingLinesAndBlocksMeetAcrossCells) {
    const std::u32string box[] = {U"┌───┬──┐", U"│   │  │", U"├───┼──┤", U"│   │  │", U"└───┴──┘"};
    for (const CellGrid& grid : GRIDS) {
        SCOPED_TRACE(std::to_string(grid.width) + " x " + std::to_string(grid.height));
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 8; ++column) {
                grid.draw(2 + column, 1 + row, box[row][static_cast<std::size_t>(column)], WHITE);
            }
        }
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 5; ++column) {
                grid.draw(12 + column, 1 + row, U'█', WHITE);
            }
        }
        const sf::Image image = frame();
        const int topLine = brightestRow(image, grid.pixels(3, 1));
        const int middleLine = brightestRow(image, grid.pixels(3, 3));
        const int leftLine = brightestColumn(image, grid.pixels(2, 2));
        const int innerLine = brightestColumn(image, grid.pixels(6, 2));
        const PixelRect topLeft = grid.pixels(2, 1);
        const PixelRect bottomRight = grid.pixels(9, 5);
        // From the middle of the first corner to the middle of the last, each line is lit all the way.
        const int firstX = static_cast<int>(topLeft.left + topLeft.width / 2);
        const int lastX = static_cast<int>(bottomRight.left + bottomRight.width / 2);
        const int firstY = static_cast<int>(topLeft.top + topLeft.height / 2);
        const int lastY = static_cast<int>(bottomRight.top + bottomRight.height / 2);
        EXPECT_GE(dimmestAcross(image, topLine, firstX, lastX), 200) << "the top line, row " << topLine;
        EXPECT_GE(dimmestAcross(image, middleLine, firstX, lastX), 200) << "the middle line";
        EXPECT_GE(dimmestDown(image, leftLine, firstY, lastY), 200) << "the left line, column " << leftLine;
        EXPECT_GE(dimmestDown(image, innerLine, firstY, lastY), 200) << "the inner line";
        const PixelRect firstBlock = grid.pixels(12, 1);
        const PixelRect lastBlock = grid.pixels(16, 2);
        for (int y = static_cast<int>(firstBlock.top); y < lastBlock.top + lastBlock.height; ++y) {
            EXPECT_EQ(dimmestAcross(image, y, static_cast<int>(firstBlock.left),
                                    static_cast<int>(lastBlock.left + lastBlock.width)),
                      255)
                << "row " << y << " of the blocks";
        }
        display.present();
    }
}

// A cell in RGB colours: its background covers exactly the cell's pixels, its glyph is in the foreground's
// colour, and nothing outside the cell changes.
TEST_F(CellGlyphs, ForegroundAndBackgroundAreDrawnInTheirColoursExactlyInTheCell) {
    const DrawingColor foreground{200, 120, 40, 255};
    const DrawingColor background{20, 60, 100, 255};
    ASSERT_EQ(display.drawCell(Vector(10, 5), U'M', foreground, background), 0);
    ASSERT_EQ(display.drawCell(Vector(13, 7), U' ', foreground, DrawingColor{90, 30, 10, 255}), 0);
    const sf::Image image = frame();
    const PixelRect glyphCell = zn::cellPixels(PixelRect{128.0f, 160.0f, 12.8f, 32.0f});
    const PixelRect blankCell = zn::cellPixels(PixelRect{13 * 12.8f, 7 * 32.0f, 12.8f, 32.0f});
    int backgroundPixels = 0;
    int foregroundPixels = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const sf::Color c = image.getPixel(x, y);
            if (contains(blankCell, x, y)) {
                ASSERT_EQ(c, sf::Color(90, 30, 10)) << x << ", " << y;
            } else if (contains(glyphCell, x, y)) {
                backgroundPixels += c == sfml(background) ? 1 : 0;
                foregroundPixels += c == sfml(foreground) ? 1 : 0;
            } else {
                ASSERT_EQ(c, sf::Color::Black) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(backgroundPixels, 200);
    EXPECT_GT(foregroundPixels, 40);
}

TEST_F(CellGlyphs, ATransparentBackgroundLeavesWhatIsUnderTheCell) {
    const DrawingColor under{0, 90, 0, 255};
    display.drawCell(Vector(4, 4), U' ', WHITE, under);
    display.drawCell(Vector(4, 4), U'·', WHITE);
    const sf::Image image = frame();
    const PixelRect cell = zn::cellPixels(PixelRect{4 * 12.8f, 128.0f, 12.8f, 32.0f});
    EXPECT_EQ(image.getPixel(static_cast<unsigned>(cell.left), static_cast<unsigned>(cell.top)), sfml(under));
    EXPECT_EQ(brightness(image.getPixel(static_cast<unsigned>(brightestColumn(image, cell)),
                                        static_cast<unsigned>(brightestRow(image, cell)))),
              255);
}

// Backgrounds drawn over backgrounds, in colour and in black, through both drawings of a cell: the one drawn
// last shows, wherever the black ones are left out or cut back.
TEST_F(CellGlyphs, LaterBackgroundsCoverEarlierOnesInColourAndInBlack) {
    const DrawingColor colour{200, 30, 30, 255};
    const PixelRect first = zn::cellPixels(PixelRect{2 * 12.8f, 64.0f, 12.8f, 32.0f});
    const PixelRect second = zn::cellPixels(PixelRect{6 * 12.8f, 64.0f, 12.8f, 32.0f});
    // A coloured background covered by a black one, and a black one by a coloured one.
    display.drawCell(Vector(2, 2), U' ', WHITE, colour);
    display.drawCell(Vector(2, 2), U' ', WHITE, OPAQUE_BLACK);
    display.drawCell(Vector(6, 2), U' ', WHITE, OPAQUE_BLACK);
    display.drawCell(Vector(6, 2), U' ', WHITE, colour);
    // A coloured background under the black one of a blank drawn the old way, a tenth of a cell to the left
    // of and below its cell.
    display.drawCell(Vector(10, 2), U' ', WHITE, colour);
    display.drawCell(Vector(10, 2), ' ', Color::WHITE);
    const PixelRect third = zn::cellPixels(PixelRect{10 * 12.8f, 64.0f, 12.8f, 32.0f});
    const PixelRect oldBackground = zn::cellPixels(PixelRect{10 * 12.8f - 1.28f, 64.0f + 3.2f, 12.8f, 32.0f});
    const sf::Image image = frame();
    int colouredInThird = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const sf::Color c = image.getPixel(x, y);
            const bool coloured =
                contains(second, x, y) || (contains(third, x, y) && !contains(oldBackground, x, y));
            ASSERT_EQ(c, coloured ? sfml(colour) : sf::Color::Black)
                << x << ", " << y << (contains(first, x, y) ? " in the first cell" : "");
            colouredInThird += coloured && contains(third, x, y) ? 1 : 0;
        }
    }
    // The old background leaves the top three rows and the right column of the cell in colour.
    EXPECT_EQ(colouredInThird, 3 * 13 + 29 * 1);
}

// Glyphs of both drawings, at their two sizes, taken in turns within one frame and flushed partway: each
// comes out as it does in a frame of its own kind alone.
TEST_F(CellGlyphs, CellsOfBothKindsInOneFrameEachDrawFromTheirOwnGlyphs) {
    const auto drawOldCells = [&] {
        display.drawCell(Vector(1, 1), 'M', Color::RED);
        display.drawCell(Vector(7, 1), '#', Color::CYAN);
    };
    const auto drawNewCells = [&] {
        display.drawCell(Vector(4, 1), U'Ж', WHITE, DrawingColor{0, 0, 120, 255});
        display.drawCell(Vector(10, 1), U'╬', DrawingColor{250, 200, 0, 255});
    };
    display.drawCell(Vector(1, 1), 'M', Color::RED);
    display.drawCell(Vector(4, 1), U'Ж', WHITE, DrawingColor{0, 0, 120, 255});
    display.flush();
    display.drawCell(Vector(7, 1), '#', Color::CYAN);
    display.drawCell(Vector(10, 1), U'╬', DrawingColor{250, 200, 0, 255});
    const sf::Image mixed = frame();
    display.present();
    drawOldCells();
    const sf::Image oldAlone = frame();
    display.present();
    drawNewCells();
    const sf::Image newAlone = frame();
    int lit = 0;
    for (unsigned int y = 0; y < 128; ++y) {
        for (unsigned int x = 0; x < 200; ++x) {
            const sf::Color old = oldAlone.getPixel(x, y);
            const sf::Color expected = old != sf::Color::Black ? old : newAlone.getPixel(x, y);
            ASSERT_EQ(mixed.getPixel(x, y), expected) << x << ", " << y;
            lit += expected != sf::Color::Black ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 500);
}

// A frame the window already shows is not drawn again, but one that differs only in a background's colour
// is.
TEST_F(CellGlyphs, AnUnchangedFrameIsNotDrawnAgainButANewBackgroundColourIs) {
    PresentedFrames frames(zn::WINDOW_TITLE);
    const auto drawFrame = [&](DrawingColor background) {
        display.drawCell(Vector(3, 3), U'╬', WHITE, background);
        display.drawCell(Vector(4, 3), U'é', WHITE, background);
    };
    // The window's first frames may be drawn again, as the window is exposed on the screen.
    for (int i = 0; i < 2; ++i) {
        drawFrame(DrawingColor{0, 0, 200, 255});
        presentAndSync();
        frames.drawnSinceAsked();
    }
    drawFrame(DrawingColor{0, 0, 200, 255});
    presentAndSync();
    EXPECT_FALSE(frames.drawnSinceAsked()) << "the same frame";
    drawFrame(DrawingColor{0, 0, 201, 255});
    presentAndSync();
    EXPECT_TRUE(frames.drawnSinceAsked()) << "another background colour";
    drawFrame(DrawingColor{0, 0, 201, 255});
    presentAndSync();
    EXPECT_FALSE(frames.drawnSinceAsked()) << "that frame again";
}

// The replacement glyph is drawn, and the code point logged the first time, for a code point the font lacks,
// for one that is not a scalar value (a surrogate), and for values beyond Unicode, which are logged once
// together.
TEST_F(CellGlyphs, ACodePointWithoutAGlyphDrawsTheReplacementAndIsLoggedOnce) {
    zn::Platform& platform = zn::platformInUse();
    EXPECT_TRUE(platform.hasGlyph(U'A'));
    EXPECT_TRUE(platform.hasGlyph(zn::REPLACEMENT_CHARACTER));
    EXPECT_FALSE(platform.hasGlyph(U'\U0001F642'));
    EXPECT_FALSE(platform.hasGlyph(0xD800));
    EXPECT_FALSE(platform.hasGlyph(0x110000));

    const char32_t missing[] = {U'\U0001F642', U'\U0001F642', 0xD800, U'\U0001F600', 0x110000, 0xFFFFFFFF};
    display.drawCell(Vector(0, 1), zn::REPLACEMENT_CHARACTER, WHITE);
    for (int i = 0; i < 6; ++i) {
        display.drawCell(Vector(static_cast<float>(5 * (i + 1)), 1), missing[i], WHITE);
    }
    const sf::Image image = frame();
    // Cells 0, 5, 10 ... all start on whole pixels: 0, 64, 128 ...
    int lit = 0;
    for (int i = 1; i <= 6; ++i) {
        for (int y = 32; y < 64; ++y) {
            for (int x = 0; x < 13; ++x) {
                ASSERT_EQ(image.getPixel(static_cast<unsigned>(64 * i + x), static_cast<unsigned>(y)),
                          image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)))
                    << "cell " << i << " at " << x << ", " << y;
                lit += i == 1 && image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) !=
                                     sf::Color::Black
                           ? 1
                           : 0;
            }
        }
    }
    EXPECT_GT(lit, 30);
    EXPECT_EQ(readLogFile(),
              "The font has no glyph for U+1F642; drawing U+FFFD in its place.\n"
              "U+D800 is not a Unicode scalar value; drawing U+FFFD in its place.\n"
              "The font has no glyph for U+1F600; drawing U+FFFD in its place.\n"
              "0x110000 is not a Unicode code point; drawing U+FFFD in its place, and in the place "
              "of any other value beyond U+10FFFF.\n");
}

// A font with no replacement glyph of its own: DejaVu's mathematical face, from fonts-dejavu-extra.
const char* const FONT_WITHOUT_REPLACEMENT = "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf";

// Where the font has no replacement glyph either, a missing glyph is an outlined box a pixel inside its
// cell.
TEST(CellGlyphsInAnotherFont, AMissingGlyphIsAnOutlinedBoxWhereTheFontHasNoReplacementGlyph) {
    if (!std::filesystem::exists(FONT_WITHOUT_REPLACEMENT)) {
        GTEST_SKIP() << FONT_WITHOUT_REPLACEMENT << " is not installed";
    }
    TempWorkDir dir;
    startFreshLog();
    zn::DisplayManager& display = zn::DisplayManager::instance();
    display.setFontFile(FONT_WITHOUT_REPLACEMENT);
    ASSERT_EQ(display.start(), 0);
    ASSERT_FALSE(zn::platformInUse().hasGlyph(zn::REPLACEMENT_CHARACTER));
    const DrawingColor green{0, 220, 0, 255};
    display.drawCell(Vector(5, 1), U'\U0001F642', green);
    display.flush();
    const sf::Image image = captureWindow(*desktopWindow());
    display.stop();
    display.setFontFile(zn::FONT_FILE_NAME);
    // Cell 5 of row 1 takes pixels 64 to 76 across and 32 to 63 down.
    const PixelRect outline{65.0f, 33.0f, 11.0f, 30.0f};
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const bool inside = contains(outline, x, y);
            const bool onEdge = inside && (x == 65 || x == 75 || y == 33 || y == 62);
            ASSERT_EQ(image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)),
                      onEdge ? sfml(green) : sf::Color::Black)
                << x << ", " << y;
        }
    }
    EXPECT_EQ(readLogFile(), "The font has no glyph for U+1F642; drawing U+FFFD in its place.\n");
}

// Gives the named colours back their own drawing colours when a test is done with them.
class NamedColours : public CellGlyphs {
protected:
    void TearDown() override {
        zn::setDrawingColorOf(Color::RED, DrawingColor{255, 0, 0, 255});
        CellGlyphs::TearDown();
    }
};

TEST_F(NamedColours, ANamedColourGivenNewValuesDrawsInThemFromThenOn) {
    const DrawingColor brick{170, 74, 68, 255};
    display.drawCell(Vector(0, 0), 'M', Color::RED);
    zn::setDrawingColorOf(Color::RED, brick);
    zn::setDrawingColorOf(Color::NO_COLOR, WHITE);
    zn::setDrawingColorOf(static_cast<Color>(8), WHITE);
    EXPECT_EQ(zn::drawingColorOf(Color::RED), brick);
    EXPECT_EQ(zn::drawingColorOf(Color::NO_COLOR), WHITE);
    display.drawCell(Vector(4, 0), 'M', Color::RED);
    display.drawCell(Vector(8, 0), 'M', Color::NO_COLOR);
    const sf::Image image = frame();
    const auto brightestIn = [&](int left) {
        sf::Color brightest = sf::Color::Black;
        for (int y = 0; y < 32; ++y) {
            for (int x = left; x < left + 20; ++x) {
                const sf::Color c = image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                brightest = c.r + c.g + c.b > brightest.r + brightest.g + brightest.b ? c : brightest;
            }
        }
        return brightest;
    };
    EXPECT_EQ(brightestIn(0), sf::Color::Red) << "drawn before the change";
    EXPECT_EQ(brightestIn(51), sfml(brick));
    EXPECT_EQ(brightestIn(102), sfml(brick)) << "NO_COLOR after it";
}

} // namespace
