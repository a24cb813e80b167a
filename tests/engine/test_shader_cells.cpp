#include "DesktopWindow.h"
#include "DrawingFixture.h"

#include <platform/GlyphFit.h>
#include <platform/PixelPlatform.h>
#include <zn/DisplayManager.h>
#include <zn/Vector.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using zn::DrawingColor;
using zn::PixelRect;

// Glyphs of every kind a grid of cells shows: letters and signs, accented and other scripts' letters, box
// drawing and blocks stretched onto the cell, shades, and a blank.
const std::u32string GLYPHS = U"@#.aMgjQ%&~é߯ЖΩ─│┼╬═║╔╝█▀▄▌▐░▒▓ ";

// A number that changes with the cell and the frame, spread over all its bits.
std::uint32_t mix(int column, int row, int frame) {
    std::uint32_t value = static_cast<std::uint32_t>(column) * 73856093u ^
                          static_cast<std::uint32_t>(row) * 19349663u ^
                          static_cast<std::uint32_t>(frame) * 83492791u;
    value ^= value >> 13;
    value *= 0x5bd1e995u;
    return value ^ (value >> 15);
}

DrawingColor colourOf(std::uint32_t value) {
    return DrawingColor{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                        static_cast<std::uint8_t>(value >> 16), 255};
}

// Cells of one size over the whole 1024 x 768 picture.
struct Grid {
    int columns;
    int rows;

    float cellWidth() const { return 1024.0f / static_cast<float>(columns); }
    float cellHeight() const { return 768.0f / static_cast<float>(rows); }
    PixelRect cell(int column, int row) const {
        return PixelRect{static_cast<float>(column) * cellWidth(), static_cast<float>(row) * cellHeight(),
                         cellWidth(), cellHeight()};
    }
};

const Grid GRIDS[] = {{80, 24}, {200, 60}, {320, 120}, {100, 30}};

// Draws a cell as the display manager draws one of a code point: its fill, unless it has none, then its
// glyph.
void drawCell(const PixelRect& rect, char32_t codePoint, DrawingColor foreground, DrawingColor background) {
    auto& platform = static_cast<zn::PixelPlatform&>(zn::platformInUse());
    if (background.alpha != 0) {
        platform.addFill(rect, background);
    }
    platform.addCellGlyph(rect, codePoint, foreground);
}

// A whole screen of changing cells: bright glyphs on dark fills, black fills, and cells without a fill over
// the black the frame starts with; some cells drawn twice, the second fill covering the first glyph.
void drawScreen(const Grid& grid, int frame) {
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const std::uint32_t value = mix(column, row, frame);
            const PixelRect rect = grid.cell(column, row);
            DrawingColor background = colourOf(value >> 7 & 0x3f3f3fu);
            if (value % 7 == 0) {
                background = zn::TRANSPARENT;
            } else if (value % 7 == 1) {
                background = DrawingColor{0, 0, 0, 255};
            } else if (value % 7 == 2) {
                drawCell(rect, U'W', colourOf(value), colourOf(value >> 3));
            }
            drawCell(rect, GLYPHS[value % GLYPHS.size()], colourOf(value | 0x808080u), background);
        }
    }
}

// An outline wholly outside the picture: it shows nothing, but no grid holds it, so the frame it is in is
// drawn as quads.
void addNothingVisible() {
    static_cast<zn::PixelPlatform&>(zn::platformInUse())
        .addPixelOutline(PixelRect{-50.0f, -50.0f, 10.0f, 10.0f}, DrawingColor{255, 255, 255, 255});
}

class ShaderCells : public DrawingFixture {
protected:
    // The frame drawn by `draw`, read back, then presented; `grid` says whether it was shown as a grid.
    sf::Image drawnFrame(const std::function<void()>& draw, bool& grid) {
        draw();
        const sf::Image image = frame();
        display.present();
        grid = desktopShowsCellGrid();
        return image;
    }

    // Expects the two pictures to hold the same pixels, naming the first that differs.
    static void expectSamePixels(const sf::Image& actual, const sf::Image& expected) {
        int differing = 0;
        std::string first;
        for (unsigned int y = 0; y < 768; ++y) {
            for (unsigned int x = 0; x < 1024; ++x) {
                if (actual.getPixel(x, y) != expected.getPixel(x, y)) {
                    if (differing++ == 0) {
                        first = std::to_string(x) + ", " + std::to_string(y);
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0) << "the first at " << first;
    }
};

// Expects the grid's picture to hold the pixels of the quads' picture, but for the glyphs not drawn texel for
// pixel (stretched onto their cells, or scaled down to fit): those sample the font's texels between their
// centres, and the driver's interpolation of where is not exact to the last bit when the same quad is drawn
// whole pixels away in the atlas, so a pixel of them may be a level lighter or darker in a colour.
void expectSameButForSampling(const sf::Image& actual, const sf::Image& expected) {
    int differing = 0;
    for (unsigned int y = 0; y < 768; ++y) {
        for (unsigned int x = 0; x < 1024; ++x) {
            const sf::Color a = actual.getPixel(x, y);
            const sf::Color e = expected.getPixel(x, y);
            const int most = std::max({std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b)});
            ASSERT_LE(most, 1) << x << ", " << y;
            differing += most > 0 ? 1 : 0;
        }
    }
    // Glyph edges sampled between texels are a small part of any picture.
    EXPECT_LT(differing, 1024 * 768 / 200);
}

// A full screen of cells on each grid, shown with one quad, has exactly the pixels of the same cells drawn
// as quads, over two frames whose glyphs and colours all change.
TEST_F(ShaderCells, AGridOfCellsHasThePixelsOfItsCellsDrawnAsQuads) {
    for (const Grid& grid : GRIDS) {
        SCOPED_TRACE(std::to_string(grid.columns) + " x " + std::to_string(grid.rows));
        for (int frameNumber = 1; frameNumber <= 2; ++frameNumber) {
            bool shownAsGrid = false;
            const sf::Image asGrid = drawnFrame([&] { drawScreen(grid, frameNumber); }, shownAsGrid);
            EXPECT_TRUE(shownAsGrid);
            bool quadsAsGrid = true;
            const sf::Image asQuads = drawnFrame(
                [&] {
                    addNothingVisible();
                    drawScreen(grid, frameNumber);
                },
                quadsAsGrid);
            EXPECT_FALSE(quadsAsGrid);
            expectSameButForSampling(asGrid, asQuads);
        }
    }
}

// Frames that begin as a grid and then hold something no grid holds are drawn as quads from their first
// cell, with the pixels of a frame drawn as quads throughout, whether or not the grid was flushed into the
// window before.
TEST_F(ShaderCells, AFrameThatNoGridHoldsIsDrawnAsQuadsWithTheirPixels) {
    const Grid grid{80, 24};
    const DrawingColor white{255, 255, 255, 255};
    const DrawingColor fill{0, 40, 90, 255};
    struct Case {
        const char* what;
        std::function<void()> leaveTheGrid;
    };
    const Case cases[] = {
        {"a second glyph over a glyph", [&] { drawCell(grid.cell(3, 2), U'/', white, zn::TRANSPARENT); }},
        {"a glyph in a colour that is not opaque",
         [&] {
             drawCell(grid.cell(5, 2), U'X', DrawingColor{255, 0, 0, 128}, zn::TRANSPARENT);
         }},
        {"a fill that is not opaque",
         [&] {
             drawCell(grid.cell(6, 2), U'X', white, DrawingColor{0, 200, 0, 100});
         }},
        {"a cell between cells",
         [&] {
             drawCell(PixelRect{7.5f * grid.cellWidth(), 64.0f, grid.cellWidth(), grid.cellHeight()}, U'Y',
                      white, fill);
         }},
        {"a cell of another size",
         [&] {
             drawCell(PixelRect{128.0f, 64.0f, 10.0f, 20.0f}, U'Z', white, fill);
         }},
        {"a character of the game's own drawing",
         [&] { zn::DisplayManager::instance().drawCell(zn::Vector(2, 2), 'M', zn::Color::RED); }},
    };
    const auto cellsBefore = [&] {
        for (int column = 0; column < 12; ++column) {
            drawCell(grid.cell(column, 2), GLYPHS[static_cast<std::size_t>(column)], white, fill);
        }
        drawCell(grid.cell(3, 2), U'\\', white, fill);
    };
    for (const Case& each : cases) {
        for (const bool flushedBefore : {false, true}) {
            SCOPED_TRACE(std::string(each.what) + (flushedBefore ? ", flushed before" : ""));
            bool grid = true;
            const sf::Image leftGrid = drawnFrame(
                [&] {
                    cellsBefore();
                    if (flushedBefore) {
                        display.flush();
                    }
                    each.leaveTheGrid();
                },
                grid);
            EXPECT_FALSE(grid);
            const sf::Image quads = drawnFrame(
                [&] {
                    addNothingVisible();
                    cellsBefore();
                    each.leaveTheGrid();
                },
                grid);
            expectSamePixels(leftGrid, quads);
        }
    }
}

// Cells drawn after a flush join those flushed before: the picture flushed again holds them all.
TEST_F(ShaderCells, CellsAddedAfterAFlushAreDrawnWithThoseBefore) {
    const Grid grid{200, 60};
    bool shownAsGrid = false;
    const sf::Image flushedTwice = drawnFrame(
        [&] {
            drawScreen(grid, 5);
            display.flush();
            drawCell(grid.cell(0, 0), U'█', DrawingColor{250, 250, 0, 255}, DrawingColor{0, 0, 90, 255});
            drawCell(grid.cell(199, 59), U'@', DrawingColor{0, 250, 250, 255}, DrawingColor{90, 0, 0, 255});
        },
        shownAsGrid);
    EXPECT_TRUE(shownAsGrid);
    bool quadsAsGrid = true;
    const sf::Image quads = drawnFrame(
        [&] {
            addNothingVisible();
            drawScreen(grid, 5);
            drawCell(grid.cell(0, 0), U'█', DrawingColor{250, 250, 0, 255}, DrawingColor{0, 0, 90, 255});
            drawCell(grid.cell(199, 59), U'@', DrawingColor{0, 250, 250, 255}, DrawingColor{90, 0, 0, 255});
        },
        quadsAsGrid);
    EXPECT_FALSE(quadsAsGrid);
    expectSameButForSampling(flushedTwice, quads);
}

} // namespace
