#include "DesktopWindow.h"
#include "DisplayFixture.h"
#include "ReferenceCellDrawer.h"
#include "WindowCapture.h"

#include <zn/DisplayManager.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

using zn::Box;
using zn::Color;
using zn::Vector;

// Where a frame's cells and boxes go: either the display manager's batch or the reference drawer.
struct Drawer {
    std::function<void(const Vector&, char, Color)> cell;
    std::function<void(const Box&)> box;
};

// A full screen of mixed characters in every colour and NO_COLOR, with blanks, cells overlapping at
// fractional positions, cells and a box at the window's edges, and boxes of odd and even widths drawn in
// between.
void drawMixedScreen(const Drawer& draw) {
    const Color colours[] = {Color::WHITE, Color::RED,      Color::NO_COLOR, Color::GREEN, Color::YELLOW,
                             Color::BLUE,  Color::NO_COLOR, Color::MAGENTA,  Color::CYAN,  Color::BLACK};
    const int colourCount = sizeof(colours) / sizeof(colours[0]);
    int n = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 80; ++x, ++n) {
            const char ch = (n % 11 == 0) ? ' ' : static_cast<char>('!' + n % 94);
            draw.cell(Vector(static_cast<float>(x), static_cast<float>(y)), ch, colours[n % colourCount]);
        }
        if (y % 4 == 1) {
            draw.box(Box(Vector(3.0f + y, static_cast<float>(y)), static_cast<float>(5 + y % 2), 1));
        }
    }
    for (int i = 0; i < 40; ++i) {
        const Vector where(1.3f + i * 1.95f, 0.5f + (i % 23) * 1.01f);
        draw.cell(where, static_cast<char>('A' + i % 26), colours[i % colourCount]);
    }
    // Around the window's edges: some of these reach into it, others lie wholly outside.
    for (const float x : {-1.5f, -0.95f, -0.55f, 80.0f, 80.3f}) {
        for (const float y : {-1.2f, -0.6f, 12.0f, 24.2f, 24.6f}) {
            draw.cell(Vector(x, y), 'M', Color::GREEN);
        }
    }
    draw.box(Box(Vector(-3.0f, 20.0f), 3.2f, 2));
    draw.box(Box(Vector(10.5f, 7.25f), 11, 3));
    draw.box(Box(Vector(40.33f, 15.5f), 8, 1));
}

// Cells piled on one another from every direction: chains of cells, each a fraction of a cell from the one
// before, so that every cell's background falls on the glyphs before it from the left, the right, above,
// below and each corner; then two blocks of cells half a cell apart, the second drawn over the first, one
// of them backwards. Colours include black and NO_COLOR.
void drawOverlappingScreen(const Drawer& draw) {
    const Color colours[] = {Color::YELLOW, Color::CYAN,     Color::BLACK,
                             Color::WHITE,  Color::NO_COLOR, Color::RED};
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Vector start(8.0f + 26.0f * static_cast<float>(dx + 1),
                               4.0f + 7.0f * static_cast<float>(dy + 1));
            for (int step = 0; step < 12; ++step, ++n) {
                const Vector at(start.getX() + 0.37f * static_cast<float>(dx * step),
                                start.getY() + 0.29f * static_cast<float>(dy * step));
                draw.cell(at, static_cast<char>('#' + n % 60), colours[n % 6]);
            }
        }
    }
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 12; ++x, ++n) {
            draw.cell(Vector(60.0f + x, 19.0f + y), static_cast<char>('A' + n % 26), colours[n % 6]);
        }
    }
    for (int y = 3; y >= 0; --y) {
        for (int x = 11; x >= 0; --x, ++n) {
            draw.cell(Vector(60.5f + x, 19.5f + y), static_cast<char>('a' + n % 26), colours[n % 6]);
        }
    }
}

// Checks that two pictures of the same frame match: the same pixels lit and every colour within one level.
// The GPU rounds a glyph translated by its own transform and a glyph placed at the same spot slightly
// differently, which can move a smoothed glyph edge by one colour level; coverage and colours match.
void expectSamePicture(const sf::Image& expected, const sf::Image& actual, int minimumLit = 50000) {
    int largestDifference = 0;
    int lit = 0;
    int coverageDifferences = 0;
    for (unsigned int y = 0; y < 768; ++y) {
        for (unsigned int x = 0; x < 1024; ++x) {
            const sf::Color e = expected.getPixel(x, y);
            const sf::Color a = actual.getPixel(x, y);
            largestDifference = std::max({largestDifference, std::abs(e.r - a.r), std::abs(e.g - a.g),
                                          std::abs(e.b - a.b), std::abs(e.a - a.a)});
            lit += (a == sf::Color::Black) ? 0 : 1;
            coverageDifferences += (e == sf::Color::Black) != (a == sf::Color::Black) ? 1 : 0;
        }
    }
    EXPECT_EQ(coverageDifferences, 0);
    EXPECT_LE(largestDifference, 1);
    EXPECT_GT(lit, minimumLit);
}

class BatchedDrawing : public DisplayFixture {
protected:
    // Draws through the display manager's batch.
    Drawer batched() {
        return Drawer{[this](const Vector& p, char c, Color k) { display.drawCell(p, c, k); },
                      [this](const Box& b) { display.drawBox(b); }};
    }

    // The picture of a screen drawn cell by cell into a window cleared to black.
    sf::Image drawnCellByCell(void (*drawScreen)(const Drawer&)) {
        ReferenceCellDrawer reference;
        window().clear(sf::Color::Black);
        drawScreen(Drawer{[&](const Vector& p, char c, Color k) { reference.drawCell(p, c, k); },
                          [&](const Box& b) { reference.drawBox(b); }});
        return captureWindow(window());
    }

    // The window, once the fixture has started the display.
    sf::RenderWindow& window() { return *desktopWindow(); }

    zn::DisplayManager& display = zn::DisplayManager::instance();
};

TEST_F(BatchedDrawing, IsPixelIdenticalToDrawingCellByCell) {
    zn::WorldManager::instance().setView(Box(Vector(0.25f, 0.5f), 80, 24));
    int cellsDrawn = 0;
    const Drawer flushingPartway{[&](const Vector& p, char c, Color k) {
                                     display.drawCell(p, c, k);
                                     if (++cellsDrawn == 1000) {
                                         display.flush();
                                     }
                                 },
                                 [&](const Box& b) { display.drawBox(b); }};

    // First with a new font, whose glyph texture grows while the frame is gathered; then flushed in two
    // parts, as a caller reading back part of a frame would.
    const auto glyphTextureWidth = [&] {
        return desktopFont().getTexture(display.characterSize()).getSize().x;
    };
    const unsigned int newFontWidth = glyphTextureWidth();
    drawMixedScreen(batched());
    ASSERT_GT(glyphTextureWidth(), newFontWidth);
    display.flush();
    const sf::Image drawnWhileTheFontGrew = captureWindow(window());
    display.present();
    drawMixedScreen(flushingPartway);
    display.flush();
    const sf::Image flushedInTwoParts = captureWindow(window());

    const sf::Image expected = drawnCellByCell(drawMixedScreen);
    expectSamePicture(expected, drawnWhileTheFontGrew);
    expectSamePicture(expected, flushedInTwoParts);
}

TEST_F(BatchedDrawing, IsPixelIdenticalWhereCellsCoverEachOtherFromEveryDirection) {
    zn::WorldManager::instance().setView(Box(Vector(0.4f, 0.3f), 80, 24));
    drawOverlappingScreen(batched());
    display.flush();
    const sf::Image batchedPicture = captureWindow(window());

    expectSamePicture(drawnCellByCell(drawOverlappingScreen), batchedPicture, 10000);
}

} // namespace
