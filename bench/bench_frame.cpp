// The game manager's whole frame at full load, in a real window: the step event to every object, input,
// the world's update, the drawing pass and the present. The world holds the game's own objects: a creature
// in the walled arena and Snareballs inside it up to 5,000 objects in all, every one moving, colliding and
// taking step events. Run it in an X server:
//
//     ALSOFT_DRIVERS=null tests/support/run-in-xvfb.sh build-bench/bench/bench_frame
#include "arena/Wall.h"
#include "creatures/Sparkit.h"
#include "enemies/Snareball.h"
#include "replays/CalendarSecond.h"
#include "resources/Resources.h"

#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/WorldManager.h>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

// Fills the arena with the creature, the walls and Snareballs spread over it, already inside and passable.
void populateArena(int objects) {
    zn::WorldManager& world = zn::WorldManager::instance();
    Sparkit* creature = new Sparkit;
    world.followObject(creature);
    for (const char* side : {"top", "bottom", "left", "right"}) {
        new Wall(side);
    }
    int made = world.objects().size();
    for (int i = 0; made < objects; ++i, ++made) {
        Snareball* ball = new Snareball(10 + (i * 7) % 220, 9 + (i * 13) % 55);
        ball->step();
    }
}

void BM_GameFrame(benchmark::State& state) {
    if (chdir(ZENTHO_RUN_DIR) != 0) {
        state.SkipWithError("no run directory");
        return;
    }
    zn::GameManager& game = zn::GameManager::instance();
    if (game.start() != 0) {
        state.SkipWithError("the game manager did not start (no X server?)");
        return;
    }
    // The log would fill with loading lines and nothing more; keep it out of the measurement.
    zn::LogManager::instance().stop();
    zn::WorldManager::instance().setBoundary(zn::Box(zn::Vector(0.0f, 0.0f), 240.0f, 72.0f));
    loadResources();
    fixCalendarSecond(1700000000);
    populateArena(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.runFrame();
    }
    state.counters["objects"] = static_cast<double>(zn::WorldManager::instance().objects().size());
    game.stop();
}

BENCHMARK(BM_GameFrame)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
