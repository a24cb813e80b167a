// World updates of N moving objects that keep running into each other, with collisions found through the
// world's collision grid and, for comparison, by testing every object. Every iteration starts a fresh crowd
// and times its first UPDATES updates, so both ways and every run measure the same updates; `per_update`
// is the CPU time of one of them, and `collisions` the collision events of one update.
//
// In the 240 x 72 world, five times the objects are five times as crowded, and collide far more often than
// five times as much. The spread-out runs give each 1,000 objects a 240 x 72 area of their own, side by
// side, to show how the cost grows with the number of objects alone: there the collisions grow with them.
#include "Crowd.h"

#include <zn/WorldManager.h>

#include <benchmark/benchmark.h>

namespace {

// One second of play.
const int UPDATES = 30;

const float AREA_WIDTH = 240;
const float AREA_HEIGHT = 72;

// Fills `areas` areas of 240 x 72 side by side, sharing the objects out among them.
void populateAreas(int objects, int areas) {
    for (int area = 0; area < areas; ++area) {
        crowd::populate(objects / areas, AREA_WIDTH, AREA_HEIGHT, AREA_WIDTH * static_cast<float>(area), 0);
    }
}

void runUpdates(benchmark::State& state, bool throughGrid, int areas) {
    zn::WorldManager& world = zn::WorldManager::instance();
    world.setBoundary(zn::Box(zn::Vector(0, 0), AREA_WIDTH * static_cast<float>(areas), AREA_HEIGHT));
    world.setView(zn::Box(zn::Vector(0, 0), 80, 24));
    world.useCollisionGrid(throughGrid);
    const int objects = static_cast<int>(state.range(0));
    long collisionEvents = 0;
    for (auto _ : state) {
        state.PauseTiming();
        crowd::forgetCollisionEvents();
        populateAreas(objects, areas);
        state.ResumeTiming();
        for (int i = 0; i < UPDATES; ++i) {
            world.update();
        }
        state.PauseTiming();
        collisionEvents += crowd::collisionEvents();
        world.stop();
        state.ResumeTiming();
    }
    state.counters["per_update"] = benchmark::Counter(UPDATES, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
    // Each collision is one event to each of the two objects.
    state.counters["collisions"] =
        static_cast<double>(collisionEvents) / 2.0 / static_cast<double>(state.iterations() * UPDATES);
}

void BM_WorldUpdateThroughGrid(benchmark::State& state) {
    runUpdates(state, true, 1);
}

void BM_WorldUpdateTestingEveryObject(benchmark::State& state) {
    runUpdates(state, false, 1);
}

void BM_WorldUpdateThroughGridSpreadOut(benchmark::State& state) {
    runUpdates(state, true, static_cast<int>(state.range(0) / 1000));
}

BENCHMARK(BM_WorldUpdateThroughGrid)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldUpdateTestingEveryObject)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldUpdateThroughGridSpreadOut)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
