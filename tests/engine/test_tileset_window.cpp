#include "DesktopWindow.h"
#include "DisplayFixture.h"
#include "LogFile.h"
#include "TempWorkDir.h"
#include "TilesetPicture.h"
#include "WindowCapture.h"
#include "XpWriter.h"

#include <zn/Animation.h>
#include <zn/Cp437.h>
#include <zn/DisplayManager.h>
#include <zn/ResourceManager.h>
#include <zn/Sprite.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// Cells drawn from a tileset in a real window, read back and compared pixel by pixel with the tileset's own
// tiles: cells of 16 x 16 pixels, so that each tile's pixel covers a whole number of the window's.
namespace {

using zn::DrawingColor;
using zn::TileColors;
using zn::Vector;

const int CELL = 16;
const DrawingColor ORANGE{255, 160, 0, 255};
const DrawingColor NAVY{0, 0, 160, 255};
const DrawingColor TEAL{0, 128, 128, 255};

struct TilesetCase {
    const char* name;
    TilePattern pattern;
    TileColors colors;
    int tileWidth;
    int tileHeight;
    DrawingColor background;
};

void PrintTo(const TilesetCase& c, std::ostream* out) {
    *out << c.name;
}

// The code points drawn, a cell each from column 1 of row 2, and the tiles they must show: their own, or the
// tileset's '?' for one code page 437 lacks.
struct Drawn {
    char32_t codePoint;
    int tile;
};
const Drawn DRAWN[] = {{U'A', 'A'}, {U'\u2665', 3}, {U'@', '@'}, {U'\u2593', 0xB2}, {U'\u20AC', '?'}};

int channelOver(int below, int above, double coverage) {
    return static_cast<int>(below + (above - below) * coverage + 0.5);
}

// The colour the cell's pixel must have: the tile's pixel by its rule over the cell's background (black
// where the background is transparent).
sf::Color expectedPixel(const TilesetCase& c, const TilePixel& pixel, DrawingColor foreground) {
    const DrawingColor below = c.background.alpha == 0 ? DrawingColor{0, 0, 0, 255} : c.background;
    DrawingColor above = foreground;
    double coverage = 0.0;
    if (c.colors == TileColors::KEPT) {
        above = DrawingColor{pixel.red, pixel.green, pixel.blue, 255};
        coverage = pixel.alpha / 255.0;
    } else {
        coverage = (c.pattern == TilePattern::WHITE_ON_BLACK ? pixel.red : pixel.alpha) / 255.0;
    }
    return sf::Color(static_cast<sf::Uint8>(channelOver(below.red, above.red, coverage)),
                     static_cast<sf::Uint8>(channelOver(below.green, above.green, coverage)),
                     static_cast<sf::Uint8>(channelOver(below.blue, above.blue, coverage)));
}

bool near(sf::Color a, sf::Color b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// The pixels of the cell that differ from the tile's, by the case's rule; the first is reported as a
// failure unless `reportFirst` is false.
int wrongPixelsOf(const TilesetCase& c, const sf::Image& image, int column, int row, int tile,
                  DrawingColor foreground, bool reportFirst = true) {
    int wrong = 0;
    for (int y = 0; y < CELL; ++y) {
        for (int x = 0; x < CELL; ++x) {
            const TilePixel pixel =
                tilePixel(c.pattern, tile, x * c.tileWidth / CELL, y * c.tileHeight / CELL);
            const sf::Color seen = image.getPixel(column * CELL + x, row * CELL + y);
            if (!near(seen, expectedPixel(c, pixel, foreground)) && wrong++ == 0 && reportFirst) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") of tile " << tile << " is " << int(seen.r)
                              << "," << int(seen.g) << "," << int(seen.b);
            }
        }
    }
    return wrong;
}

// A display of 20 x 10 cells of 16 x 16 pixels, drawing from a tileset of the case's tiles.
class TilesetWindow : public ::testing::TestWithParam<TilesetCase> {
protected:
    void SetUp() override {
        installFont();
        startFreshLog();
        const TilesetCase& c = GetParam();
        m_dir.writeFile("tiles.png", tilesetPng(c.pattern, c.tileWidth, c.tileHeight));
        ASSERT_EQ(display.setGrid(20, 10), 0);
        ASSERT_EQ(display.setCellSize(CELL, CELL), 0);
        zn::WorldManager::instance().setView(zn::Box(Vector(0, 0), 20, 10));
        ASSERT_EQ(display.setTileset("tiles.png", c.colors), 0) << readLogFile();
        ASSERT_EQ(display.start(), 0) << readLogFile();
    }
    void TearDown() override { display.stop(); }

    int wrongPixels(const sf::Image& image, int column, int row, int tile, DrawingColor foreground) const {
        return wrongPixelsOf(GetParam(), image, column, row, tile, foreground);
    }

    zn::DisplayManager& display = zn::DisplayManager::instance();
    TempWorkDir m_dir;
};

TEST_P(TilesetWindow, EachCellShowsItsTilePixelForPixel) {
    const TilesetCase& c = GetParam();
    for (std::size_t i = 0; i < std::size(DRAWN); ++i) {
        ASSERT_EQ(display.drawCell(Vector(1.0f + i, 2), DRAWN[i].codePoint, ORANGE, c.background), 0);
    }
    // A second foreground: tinted tiles follow it, kept ones do not.
    display.drawCell(Vector(1, 4), U'A', TEAL, c.background);
    display.flush();
    const sf::Image image = captureWindow(*desktopWindow());
    for (std::size_t i = 0; i < std::size(DRAWN); ++i) {
        EXPECT_EQ(wrongPixels(image, 1 + static_cast<int>(i), 2, DRAWN[i].tile, ORANGE), 0)
            << "code point " << static_cast<unsigned long>(DRAWN[i].codePoint);
    }
    EXPECT_EQ(wrongPixels(image, 1, 4, 'A', TEAL), 0);
    // Nothing reaches beyond the cells drawn.
    for (int x = 0; x < 20 * CELL; ++x) {
        ASSERT_EQ(image.getPixel(x, 1 * CELL + CELL / 2), sf::Color::Black) << x;
        ASSERT_EQ(image.getPixel(x, 3 * CELL + CELL / 2), sf::Color::Black) << x;
    }
    display.present();
}

INSTANTIATE_TEST_SUITE_P(
    Tilesets, TilesetWindow,
    ::testing::Values(
        TilesetCase{"TintedWhiteOnTransparent", TilePattern::WHITE_ON_TRANSPARENT, TileColors::TINTED, 8, 8,
                    NAVY},
        TilesetCase{"TintedWhiteOnBlack", TilePattern::WHITE_ON_BLACK, TileColors::TINTED, 8, 8, NAVY},
        TilesetCase{"TintedTallTilesStretched", TilePattern::WHITE_ON_TRANSPARENT, TileColors::TINTED, 4, 8,
                    zn::TRANSPARENT},
        TilesetCase{"KeptColoursOverABackground", TilePattern::COLOURED, TileColors::KEPT, 8, 8, NAVY},
        TilesetCase{"KeptColoursAtTheirOwnSize", TilePattern::COLOURED, TileColors::KEPT, 16, 16,
                    zn::TRANSPARENT}),
    [](const ::testing::TestParamInfo<TilesetCase>& info) { return std::string(info.param.name); });

using TilesetSprite = TilesetWindow;

// A REXPaint image drawn from the tileset: each cell's own background, and its glyph's tile in its own
// foreground.
TEST_P(TilesetSprite, AnXpImageDrawsEachCellInItsOwnColours) {
    const TilesetCase& c = GetParam();
    XpLayer layer{2, 1, {{'A', ORANGE, NAVY}, {3, TEAL, XP_TRANSPARENT}}};
    m_dir.writeFile("art.xp", xpImage({layer}));
    ASSERT_EQ(zn::ResourceManager::instance().loadSprite("art.xp", "art"), 0) << readLogFile();
    zn::Animation animation;
    animation.setSprite(zn::ResourceManager::instance().getSprite("art"));
    // A sprite is drawn around its position: its 2 x 1 cells from column 4 of row 3.
    ASSERT_EQ(animation.draw(Vector(5, 3.5f)), 0);
    display.flush();
    const sf::Image image = captureWindow(*desktopWindow());
    TilesetCase onNavy = c;
    onNavy.background = NAVY;
    EXPECT_EQ(wrongPixelsOf(onNavy, image, 4, 3, 'A', ORANGE), 0);
    for (int y = 0; y < CELL; ++y) {
        for (int x = 0; x < CELL; ++x) {
            ASSERT_EQ(image.getPixel(5 * CELL + x, 3 * CELL + y), sf::Color::Black) << "the transparent cell";
        }
    }
    zn::ResourceManager::instance().stop();
}

// Kept colours show a hole as a hole too, although their blank tile has ink of its own.
INSTANTIATE_TEST_SUITE_P(
    Tilesets, TilesetSprite,
    ::testing::Values(TilesetCase{"Tinted", TilePattern::WHITE_ON_TRANSPARENT, TileColors::TINTED, 8, 8,
                                  NAVY},
                      TilesetCase{"Kept", TilePattern::COLOURED, TileColors::KEPT, 8, 8, NAVY}),
    [](const ::testing::TestParamInfo<TilesetCase>& info) { return std::string(info.param.name); });

// A display started with the font, given a tileset while its window is open, and given the font back.
class TilesetAfterStart : public ::testing::Test {
protected:
    void SetUp() override {
        installFont();
        startFreshLog();
        ASSERT_EQ(display.setGrid(20, 10), 0);
        ASSERT_EQ(display.setCellSize(CELL, CELL), 0);
        zn::WorldManager::instance().setView(zn::Box(Vector(0, 0), 20, 10));
        ASSERT_EQ(display.start(), 0) << readLogFile();
    }
    void TearDown() override { display.stop(); }

    // The frame of one cell, 'A' in orange on navy, read back.
    sf::Image frameOfA() {
        display.drawCell(Vector(2, 2), U'A', ORANGE, NAVY);
        display.flush();
        const sf::Image image = captureWindow(*desktopWindow());
        display.present();
        return image;
    }

    zn::DisplayManager& display = zn::DisplayManager::instance();
    TempWorkDir m_dir;
};

TEST_F(TilesetAfterStart, TakesEffectAtTheNextFrameAndGivesTheFontBack) {
    const TilesetCase tinted{"Tinted", TilePattern::WHITE_ON_BLACK, TileColors::TINTED, 8, 8, NAVY};
    m_dir.writeFile("tiles.png", tilesetPng(tinted.pattern, 8, 8));
    const sf::Image withFont = frameOfA();
    ASSERT_GT(wrongPixelsOf(tinted, withFont, 2, 2, 'A', ORANGE, false), CELL)
        << "the font's A is not the tile";
    ASSERT_EQ(display.setTileset("tiles.png"), 0) << readLogFile();
    EXPECT_EQ(wrongPixelsOf(tinted, frameOfA(), 2, 2, 'A', ORANGE), 0);
    display.clearTileset();
    const sf::Image again = frameOfA();
    int differences = 0;
    for (unsigned y = 0; y < again.getSize().y; ++y) {
        for (unsigned x = 0; x < again.getSize().x; ++x) {
            differences += again.getPixel(x, y) == withFont.getPixel(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differences, 0) << "the font's cell, as before the tileset";
}

} // namespace
