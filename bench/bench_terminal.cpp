// The terminal platform's cost: the bytes it writes per frame and the game manager's whole frame on it at
// full load, next to bench_frame's in a window. The terminal is a pseudo-terminal whose other side a thread
// reads as fast as it comes, as a fast terminal would; nothing is drawn. Run it anywhere, no X server:
//
//     build-bench/bench/bench_terminal
//
// Counters: bytes/frame as written. The screen cases write frames of 80 x 24 cells with the screen writer
// alone: a frame that changes nothing, one where every cell changes (character and colours), the same
// frame written whole every time by this writer (after a clear) and by a plain writer that sends every cell
// with its position and both colours, and a page of text replaced by another in the same colours. The game
// frames are bench_frame's full arena (5000 objects) and a lighter one of 50, closer to ordinary play.
#include "FullArena.h"
#include "platform/terminal/TerminalPlatform.h"
#include "platform/terminal/TerminalScreen.h"

#include <zn/GameManager.h>
#include <zn/Platform.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <pty.h>
#include <thread>
#include <unistd.h>

namespace {

const int COLUMNS = 80;
const int ROWS = 24;

// A pseudo-terminal whose reading side is drained by a thread of its own.
class DrainedTerminal {
public:
    DrainedTerminal() {
        struct winsize size {};
        size.ws_col = COLUMNS;
        size.ws_row = ROWS;
        m_open = openpty(&m_master, &m_slave, nullptr, nullptr, &size) == 0;
        if (m_open) {
            m_reader = std::thread([this]() {
                char bytes[65536];
                while (read(m_master, bytes, sizeof bytes) > 0) {
                }
            });
        }
    }
    ~DrainedTerminal() {
        if (m_open) {
            close(m_slave);
            close(m_master);
            m_reader.join();
        }
    }
    bool open() const { return m_open; }
    int terminal() const { return m_slave; }

private:
    bool m_open = false;
    int m_master = -1;
    int m_slave = -1;
    std::thread m_reader;
};

void BM_TerminalGameFrame(benchmark::State& state) {
    if (chdir(ZENTHO_RUN_DIR) != 0) {
        state.SkipWithError("no run directory");
        return;
    }
    DrainedTerminal terminal;
    if (!terminal.open()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    auto owned = std::make_unique<zn::TerminalPlatform>(terminal.terminal());
    const zn::TerminalPlatform* platform = owned.get();
    if (zn::usePlatform(std::move(owned)) != 0 || prepareFullArena(static_cast<int>(state.range(0))) != 0) {
        state.SkipWithError("the game manager did not start on the terminal");
        return;
    }
    zn::GameManager& game = zn::GameManager::instance();
    // The first frame is written whole.
    game.runFrame();
    const long long before = platform->bytesWritten();
    for (auto _ : state) {
        game.runFrame();
    }
    state.counters["bytes/frame"] =
        static_cast<double>(platform->bytesWritten() - before) / static_cast<double>(state.iterations());
    game.stop();
}

BENCHMARK(BM_TerminalGameFrame)
    ->Arg(50)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);

// Two frames of which every cell differs from the other's: character, foreground and background.
void drawFrame(zn::TerminalScreen& screen, int parity) {
    const zn::DrawingColor inks[2] = {{255, 255, 0, 255}, {0, 255, 255, 255}};
    const zn::DrawingColor papers[2] = {{0, 0, 128, 255}, {128, 0, 0, 255}};
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const int which = (row + column + parity) % 2;
            screen.setCell(column, row, which == 0 ? U'#' : U'o', inks[which], papers[which]);
        }
    }
}

void writeFrames(benchmark::State& state, bool change, bool whole) {
    zn::TerminalScreen screen(COLUMNS, ROWS, zn::TerminalPalette::Depth::TRUE_COLOR);
    std::string out;
    drawFrame(screen, 0);
    screen.writeFrame(out);
    long long bytes = 0;
    int parity = 0;
    for (auto _ : state) {
        parity = change ? 1 - parity : parity;
        drawFrame(screen, parity);
        if (whole) {
            screen.invalidate();
        }
        out.clear();
        screen.writeFrame(out);
        bytes += static_cast<long long>(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes/frame"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

void BM_ScreenUnchangedFrame(benchmark::State& state) {
    writeFrames(state, false, false);
}
void BM_ScreenEveryCellChanged(benchmark::State& state) {
    writeFrames(state, true, false);
}
void BM_ScreenWrittenWhole(benchmark::State& state) {
    writeFrames(state, true, true);
}

// A page of text replaced by another, as the game's pages change: every character changes, the colours stay.
void BM_ScreenNewPage(benchmark::State& state) {
    zn::TerminalScreen screen(COLUMNS, ROWS, zn::TerminalPalette::Depth::TRUE_COLOR);
    const zn::DrawingColor yellow{255, 255, 0, 255};
    const zn::DrawingColor black{0, 0, 0, 255};
    std::string out;
    long long bytes = 0;
    int page = 0;
    for (auto _ : state) {
        page = 1 - page;
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < COLUMNS; ++column) {
                screen.setCell(column, row, page == 0 ? U'=' : U'+', yellow, black);
            }
        }
        out.clear();
        screen.writeFrame(out);
        bytes += static_cast<long long>(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes/frame"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

// Every cell with its own cursor position and both colours, every frame.
void BM_PlainWriterWholeScreen(benchmark::State& state) {
    long long bytes = 0;
    int parity = 0;
    std::string out;
    for (auto _ : state) {
        parity = 1 - parity;
        out.clear();
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < COLUMNS; ++column) {
                const int which = (row + column + parity) % 2;
                out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
                out +=
                    which == 0 ? "\x1b[38;2;255;255;0;48;2;0;0;128m#" : "\x1b[38;2;0;255;255;48;2;128;0;0mo";
            }
        }
        bytes += static_cast<long long>(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes/frame"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ScreenUnchangedFrame);
BENCHMARK(BM_ScreenEveryCellChanged);
BENCHMARK(BM_ScreenWrittenWhole);
BENCHMARK(BM_ScreenNewPage);
BENCHMARK(BM_PlainWriterWholeScreen);

} // namespace
