// A full 80 x 24 screen of coloured characters, drawn and shown once per iteration: cell by cell (two draw
// calls per cell) against the display manager's batched frames (32 quads a draw call), for a screen that
// stays the same and for one that changes every frame; with, for comparison, cells outside the window, one
// quad the size of the window, and nothing at all. Then cells of any code point in RGB colours, glyphs,
// foregrounds and backgrounds all changing every frame: 80 x 24 of them through the display manager, and
// 200 x 60 filling the 1024 x 768 window and a 2560 x 1920 one (cells of 12.8 x 32 there), each beside the
// window-sized quad at its size. Needs an X server at least 2560 x 1920 for the largest window, and the
// staged font (it changes into the run directory itself), e.g. under Xvfb with Mesa's software renderer.
// Last, whole screens of 80 x 24, 200 x 60 and 320 x 120 cells through the display manager, all changing
// every frame, drawn as a grid with one quad and, for comparison, as quads; set them beside the floor with
//
//     --benchmark_filter='^BM_WindowSizedQuad|ChangingScreen'

#include "DesktopWindow.h"
#include "ReferenceCellDrawer.h"

#include <platform/CellBatch.h>
#include <platform/PixelPlatform.h>
#include <platform/desktop/SfmlCells.h>
#include <zn/DisplayManager.h>
#include <zn/LogManager.h>
#include <zn/Utf8.h>
#include <zn/WorldManager.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

const zn::Color COLOURS[] = {zn::Color::WHITE, zn::Color::RED,     zn::Color::GREEN, zn::Color::YELLOW,
                             zn::Color::BLUE,  zn::Color::MAGENTA, zn::Color::CYAN};

// A full screen of characters; a different `shift` gives a different screen.
template <typename DrawCell> void drawFullScreen(DrawCell drawCell, int shift = 0) {
    int n = shift;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 80; ++x, ++n) {
            drawCell(zn::Vector(static_cast<float>(x), static_cast<float>(y)),
                     static_cast<char>('!' + n % 94), COLOURS[n % 7]);
        }
    }
}

bool startDisplay() {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    if (display.hasWindow()) {
        return display.isRunning();
    }
    if (chdir(ZENTHO_RUN_DIR) != 0) {
        return false;
    }
    zn::WorldManager::instance().setView(zn::Box(zn::Vector(0, 0), 80, 24));
    return display.start() == 0;
}

// Starts the display once for all benchmarks; false, with the benchmark marked as skipped, if it cannot.
bool displayReady(benchmark::State& state) {
    if (startDisplay()) {
        return true;
    }
    state.SkipWithError("no display");
    return false;
}

void BM_FullScreenCellByCell(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    sf::RenderWindow& window = *desktopWindow();
    ReferenceCellDrawer reference;
    for (auto _ : state) {
        drawFullScreen([&](const zn::Vector& p, char c, zn::Color k) { reference.drawCell(p, c, k); });
        window.display();
        window.clear(sf::Color::Black);
    }
    state.counters["draw_calls"] = 2 * 80 * 24;
}

// The same screen every frame, as on the title and guide pages: gathered and compared every frame, drawn
// only the first time.
void BM_FullScreenBatched(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    zn::DisplayManager& display = zn::DisplayManager::instance();
    for (auto _ : state) {
        drawFullScreen([&](const zn::Vector& p, char c, zn::Color k) { display.drawCell(p, c, k); });
        display.present();
    }
}

// A different screen every frame, as in play: every frame drawn from its cells.
void BM_FullScreenBatchedChanging(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    zn::DisplayManager& display = zn::DisplayManager::instance();
    int frame = 0;
    for (auto _ : state) {
        drawFullScreen([&](const zn::Vector& p, char c, zn::Color k) { display.drawCell(p, c, k); }, ++frame);
        display.present();
    }
}

// A full screen of cells that all lie outside the window, changing every frame, as most of a world larger
// than the window is.
void BM_FullScreenOutsideTheWindow(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    zn::DisplayManager& display = zn::DisplayManager::instance();
    const zn::Vector beyondTheRightEdge(100, 0);
    int frame = 0;
    for (auto _ : state) {
        drawFullScreen(
            [&](const zn::Vector& p, char c, zn::Color k) { display.drawCell(p + beyondTheRightEdge, c, k); },
            ++frame);
        display.present();
    }
}

// The renderer's floor for any frame that is drawn: one quad over the whole window, textured and blended as
// the cells' quads are. A full screen of cells covers the window with backgrounds and again with glyphs.
void drawWindowSizedQuads(benchmark::State& state, int width, int height) {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    sf::RenderWindow& window = *desktopWindow();
    zn::CellBatch quad(zn::SFML_WHITE_TEXELS);
    quad.addSolidRect(zn::PixelRect{0, 0, static_cast<float>(width), static_cast<float>(height)},
                      zn::DrawingColor{0, 0, 0, 255});
    for (auto _ : state) {
        zn::drawCellBatch(window, desktopFont(), display.characterSize(), quad, 0);
        window.display();
        window.clear(sf::Color::Black);
    }
    state.counters["draw_calls"] = 1;
}

void BM_WindowSizedQuad(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    drawWindowSizedQuads(state, 1024, 768);
}

// Code points that the cells cycle through: letters, digits and signs, Latin-1, box drawing and blocks.
const std::u32string& cellCodePoints() {
    static const std::u32string codePoints = [] {
        std::u32string all;
        for (char32_t c = 0x21; c <= 0x7E; ++c) {
            all += c;
        }
        for (char32_t c = 0xC0; c <= 0xFF; ++c) {
            all += c;
        }
        for (char32_t c = 0x2500; c <= 0x259F; ++c) {
            all += c;
        }
        return all;
    }();
    return codePoints;
}

// The glyph and colours of the cell numbered `n` in frame `frame`: all three differ from frame to frame.
struct ChangingCell {
    char32_t codePoint;
    zn::DrawingColor foreground;
    zn::DrawingColor background;
};

ChangingCell changingCell(int n, int frame) {
    const std::u32string& codePoints = cellCodePoints();
    const unsigned int k = static_cast<unsigned int>(n + 7 * frame);
    const auto level = [k](unsigned int factor, unsigned int floor) {
        return static_cast<std::uint8_t>(floor + (k * factor) % (256 - floor));
    };
    return ChangingCell{codePoints[k % codePoints.size()],
                        zn::DrawingColor{level(37, 128), level(91, 128), level(53, 128), 255},
                        zn::DrawingColor{level(13, 0), level(29, 0), level(7, 0), 255}};
}

// A full screen of 80 x 24 cells of any code point through the display manager, changing every frame.
void BM_CodePointCellsChanging(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    zn::DisplayManager& display = zn::DisplayManager::instance();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int y = 0, n = 0; y < 24; ++y) {
            for (int x = 0; x < 80; ++x, ++n) {
                const ChangingCell cell = changingCell(n, frame);
                display.drawCell(zn::Vector(static_cast<float>(x), static_cast<float>(y)), cell.codePoint,
                                 cell.foreground, cell.background);
            }
        }
        display.present();
    }
    state.counters["cells"] = 80 * 24;
}

// A grid of `columns` x `rows` cells filling a window of `width` x `height`, changing every frame, drawn as
// the display manager draws a cell of a code point: the glyph asked for, a fill under the cell and the glyph
// fitted into it.
void drawChangingGrid(benchmark::State& state, int columns, int rows, int width, int height) {
    auto& platform = static_cast<zn::PixelPlatform&>(zn::platformInUse());
    const float cellWidth = static_cast<float>(width) / static_cast<float>(columns);
    const float cellHeight = static_cast<float>(height) / static_cast<float>(rows);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int y = 0, n = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x, ++n) {
                const ChangingCell cell = changingCell(n, frame);
                const zn::PixelRect rect{static_cast<float>(x) * cellWidth,
                                         static_cast<float>(y) * cellHeight, cellWidth, cellHeight};
                platform.addFill(rect, cell.background);
                platform.addCellGlyph(
                    rect, platform.hasGlyph(cell.codePoint) ? cell.codePoint : zn::REPLACEMENT_CHARACTER,
                    cell.foreground);
            }
        }
        platform.present();
    }
    state.counters["cells"] = columns * rows;
}

void BM_Grid200x60Changing(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    drawChangingGrid(state, 200, 60, 1024, 768);
}

// Makes the platform's window `width` x `height` for a benchmark, and the display's own again afterwards.
class WindowOfSize {
public:
    WindowOfSize(int width, int height) { open(width, height); }
    ~WindowOfSize() { open(1024, 768); }
    WindowOfSize(const WindowOfSize&) = delete;
    WindowOfSize& operator=(const WindowOfSize&) = delete;

private:
    static void open(int width, int height) {
        zn::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.title = zn::WINDOW_TITLE;
        zn::platformInUse().openWindow(settings);
    }
};

void BM_LargeWindowSizedQuad(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    const WindowOfSize large(2560, 1920);
    drawWindowSizedQuads(state, 2560, 1920);
}

void BM_LargeGrid200x60Changing(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    const WindowOfSize large(2560, 1920);
    drawChangingGrid(state, 200, 60, 2560, 1920);
}

// Gives the display a grid of `columns` x `rows` cells in its 1024 x 768 window, opened anew, with the
// world's view over it; false if the window cannot be made.
bool useGrid(int columns, int rows) {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    if (display.widthInCells() == columns && display.heightInCells() == rows) {
        return true;
    }
    display.stop();
    zn::WorldManager::instance().setView(
        zn::Box(zn::Vector(0, 0), static_cast<float>(columns), static_cast<float>(rows)));
    return display.setGrid(columns, rows) == 0 && display.start() == 0;
}

// A full screen of `columns` x `rows` cells of any code point through the display manager, glyphs and
// colours all changing every frame. With `asQuads`, each frame also holds an outline outside the window,
// which no grid of cells holds, so that the same cells are drawn as quads: the renderer before the grid.
void drawChangingScreen(benchmark::State& state, bool asQuads) {
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    if (!displayReady(state)) {
        return;
    }
    if (!useGrid(columns, rows)) {
        state.SkipWithError("no display of that grid");
        return;
    }
    zn::DisplayManager& display = zn::DisplayManager::instance();
    auto& platform = static_cast<zn::PixelPlatform&>(zn::platformInUse());
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        if (asQuads) {
            platform.addPixelOutline(zn::PixelRect{-50.0f, -50.0f, 10.0f, 10.0f},
                                     zn::DrawingColor{0, 0, 0, 255});
        }
        for (int y = 0, n = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x, ++n) {
                const ChangingCell cell = changingCell(n, frame);
                display.drawCell(zn::Vector(static_cast<float>(x), static_cast<float>(y)), cell.codePoint,
                                 cell.foreground, cell.background);
            }
        }
        display.present();
    }
    state.counters["cells"] = columns * rows;
    useGrid(80, 24);
}

void BM_ChangingScreen(benchmark::State& state) {
    drawChangingScreen(state, false);
}

void BM_ChangingScreenAsQuads(benchmark::State& state) {
    drawChangingScreen(state, true);
}

// Nothing drawn, frame after frame: the cost of the loop's present on an empty screen.
void BM_EmptyFrame(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    for (auto _ : state) {
        zn::DisplayManager::instance().present();
    }
}

BENCHMARK(BM_FullScreenCellByCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenBatched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenBatchedChanging)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenOutsideTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSizedQuad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodePointCellsChanging)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grid200x60Changing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeWindowSizedQuad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeGrid200x60Changing)->Unit(benchmark::kMillisecond);
// The grids side by side with the floor (BM_WindowSizedQuad), in one run.
BENCHMARK(BM_ChangingScreen)
    ->Args({80, 24})
    ->Args({200, 60})
    ->Args({320, 120})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangingScreenAsQuads)
    ->Args({80, 24})
    ->Args({200, 60})
    ->Args({320, 120})
    ->Unit(benchmark::kMillisecond);

} // namespace
