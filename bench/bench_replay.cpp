// How fast a recorded game plays back without a window, as `zentho --verify` plays it: the game's rules,
// input from a tape, no drawing and no sleeping. The game is three minutes (5,400 steps) of Sparkit circling
// the arena, a quarter turn every half second, with both attacks and the dodge, while the enemies gather;
// its input is written here as a replay. The counter x_real_time says how many times faster than the game's
// own speed it plays. Run it from anywhere:
//
//     build-bench/bench/bench_replay
#include "program/EngineStart.h"
#include "program/ReplayPlayer.h"
#include "replays/ReplayFile.h"

#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/WorldManager.h>

#include <benchmark/benchmark.h>

#include <string>
#include <unistd.h>

namespace {

const int GAME_STEPS = 5400;
const int STEPS_PER_SECOND = 30;
const int ORIGIN = 10;
// A quarter turn of the circle: the key held during it, and the key pressed as it begins.
const char* const TURNS[4][2] = {{"D", "Q"}, {"S", "E"}, {"A", nullptr}, {"W", "LEFT_SHIFT"}};
const int TURN_STEPS = 15;

ReplayFile circlingGame() {
    std::string text = "zentho-replay 1\nprogram bench\ncreature sparkit\ndate 2026-12-15T00:00:00Z\n"
                       "origin " +
                       std::to_string(ORIGIN) + " sparkit\nstart " + std::to_string(ORIGIN) + "\nframe " +
                       std::to_string(ORIGIN) + "\nvalue second 0 1797364205\npress P\n";
    for (int step = ORIGIN + 1, turn = 0; step < ORIGIN + GAME_STEPS;
         step += TURN_STEPS, turn = (turn + 1) % 4) {
        text += "frame " + std::to_string(step) + "\n";
        if (TURNS[turn][1] != nullptr) {
            text += std::string("press ") + TURNS[turn][1] + "\n";
        }
        text += std::string("held ") + TURNS[turn][0] + "\n";
    }
    text += "score 0\nsteps " + std::to_string(GAME_STEPS) + "\n";
    ReplayFile replay;
    ReplayFault fault;
    replay.parse(text, &fault);
    return replay;
}

void BM_PlayBackAGameOfThreeMinutes(benchmark::State& state) {
    if (chdir(ZENTHO_RUN_DIR) != 0) {
        state.SkipWithError("no run directory");
        return;
    }
    if (startEngine(EngineStart::HEADLESS) != 0) {
        state.SkipWithError("the engine did not start");
        return;
    }
    // The log would fill with the spawners' lines; keep the disk out of the measurement.
    zn::LogManager::instance().stop();
    const ReplayFile game = circlingGame();
    zn::GameManager& loop = zn::GameManager::instance();
    zn::WorldManager& world = zn::WorldManager::instance();
    for (auto _ : state) {
        state.PauseTiming();
        world.stop();
        world.start();
        world.setBoundary(zn::Box(zn::Vector(0.0f, 0.0f), 240.0f, 72.0f));
        world.setView(zn::Box(zn::Vector(0.0f, 0.0f), 80.0f, 24.0f));
        state.ResumeTiming();
        ReplayPlayer::beginPlayback(game, 0);
        while (loop.stepCount() <= game.lastStep()) {
            loop.runFrame();
        }
    }
    state.counters["objects_at_end"] = static_cast<double>(world.objects().size());
    state.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * GAME_STEPS, benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * GAME_STEPS / STEPS_PER_SECOND, benchmark::Counter::kIsRate);
    loop.stop();
}

} // namespace

BENCHMARK(BM_PlayBackAGameOfThreeMinutes)->Unit(benchmark::kMillisecond);
