// The game manager's whole frame at full load, in a real window: the step event to every object, input,
// the world's update, the drawing pass and the present. The world holds the game's own objects: a creature
// in the walled arena and Snareballs inside it up to 5,000 objects in all, every one moving, colliding and
// taking step events. Run it in an X server:
//
//     ALSOFT_DRIVERS=null tests/support/run-in-xvfb.sh build-bench/bench/bench_frame
#include "FullArena.h"

#include <zn/GameManager.h>
#include <zn/WorldManager.h>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

void BM_GameFrame(benchmark::State& state) {
    if (chdir(ZENTHO_RUN_DIR) != 0) {
        state.SkipWithError("no run directory");
        return;
    }
    if (prepareFullArena(static_cast<int>(state.range(0))) != 0) {
        state.SkipWithError("the game manager did not start (no X server?)");
        return;
    }
    zn::GameManager& game = zn::GameManager::instance();
    for (auto _ : state) {
        game.runFrame();
    }
    state.counters["objects"] = static_cast<double>(zn::WorldManager::instance().objects().size());
    game.stop();
}

BENCHMARK(BM_GameFrame)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
