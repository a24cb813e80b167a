// World updates of N moving objects that keep running into each other, with collisions found through the
// world's collision grid and, for comparison, by testing every object. Every iteration starts a fresh crowd
// and times its first UPDATES updates, so both ways and every run measure the same updates; `per_update`
// is the CPU time of one of them.
#include "Crowd.h"
#include "WorldManager.h"

#include <benchmark/benchmark.h>

namespace {

// One second of play.
const int UPDATES = 30;

void runUpdates(benchmark::State& state, bool throughGrid) {
    zn::WorldManager& world = zn::WorldManager::instance();
    world.setBoundary(zn::Box(zn::Vector(0, 0), 240, 72));
    world.setView(zn::Box(zn::Vector(0, 0), 80, 24));
    world.useCollisionGrid(throughGrid);
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        crowd::populate(objects);
        state.ResumeTiming();
        for (int i = 0; i < UPDATES; ++i) {
            world.update();
        }
        state.PauseTiming();
        world.stop();
        state.ResumeTiming();
    }
    state.counters["per_update"] = benchmark::Counter(UPDATES, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}

void BM_WorldUpdateThroughGrid(benchmark::State& state) {
    runUpdates(state, true);
}

void BM_WorldUpdateTestingEveryObject(benchmark::State& state) {
    runUpdates(state, false);
}

BENCHMARK(BM_WorldUpdateThroughGrid)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldUpdateTestingEveryObject)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
