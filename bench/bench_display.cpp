// A full 80 x 24 screen of coloured characters, drawn and shown once per iteration: cell by cell (two draw
// calls per cell) against the display manager's batched frames (32 quads a draw call), for a screen that
// stays the same and for one that changes every frame; with, for comparison, cells outside the window, one
// quad the size of the window, and nothing at all. Needs an X server and the staged font (it changes into the
// run directory itself), e.g. under Xvfb with Mesa's software renderer.
#include "DesktopWindow.h"
#include "ReferenceCellDrawer.h"

#include <platform/CellBatch.h>
#include <platform/desktop/SfmlCells.h>
#include <zn/DisplayManager.h>
#include <zn/LogManager.h>
#include <zn/WorldManager.h>

#include <benchmark/benchmark.h>

#include <cstdio>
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
void BM_WindowSizedQuad(benchmark::State& state) {
    if (!displayReady(state)) {
        return;
    }
    zn::DisplayManager& display = zn::DisplayManager::instance();
    sf::RenderWindow& window = *desktopWindow();
    zn::CellBatch quad(zn::SFML_WHITE_TEXELS);
    quad.addSolidRect(zn::PixelRect{0, 0, 1024, 768}, zn::DrawingColor{0, 0, 0, 255});
    for (auto _ : state) {
        zn::drawCellBatch(window, desktopFont(), display.characterSize(), quad, 0);
        window.display();
        window.clear(sf::Color::Black);
    }
    state.counters["draw_calls"] = 1;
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

} // namespace
