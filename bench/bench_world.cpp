// One world update with N moving objects that keep running into each other.
#include "EventCollision.h"
#include "Object.h"
#include "WorldManager.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Bounces off everything it meets, so collisions go on for as long as the benchmark runs.
class Bouncer : public zn::Object {
public:
    int handleEvent(const zn::Event* event) override {
        if (event->getType() == zn::COLLISION_EVENT) {
            zn::Vector velocity = getVelocity();
            velocity.scale(-1.0f);
            setVelocity(velocity);
            return 1;
        }
        return 0;
    }
};

// Places n objects on a grid over a 240 x 72 world, half solid and half passable, each 1 x 1 cell, moving
// in one of eight directions.
void populateWorld(int n) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(n * 240.0 / 72.0)));
    for (int i = 0; i < n; ++i) {
        Bouncer* object = new Bouncer;
        const float x = 240.0f * static_cast<float>(i % columns) / static_cast<float>(columns);
        const float y =
            72.0f * static_cast<float>(i / columns) / static_cast<float>((n + columns - 1) / columns);
        object->setPosition(zn::Vector(x, y));
        object->setBox(zn::Box(zn::Vector(-0.5f, -0.5f), 1.0f, 1.0f));
        object->setSolidity(i % 2 == 0 ? zn::Solidity::SOLID : zn::Solidity::PASSABLE);
        const float angle = static_cast<float>(i % 8) * 0.785398f;
        object->setVelocity(zn::Vector(0.3f * std::cos(angle), 0.3f * std::sin(angle)));
    }
}

void BM_WorldUpdate(benchmark::State& state) {
    zn::WorldManager& world = zn::WorldManager::instance();
    world.setBoundary(zn::Box(zn::Vector(0, 0), 240, 72));
    world.setView(zn::Box(zn::Vector(0, 0), 80, 24));
    populateWorld(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.update();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    world.stop();
}

BENCHMARK(BM_WorldUpdate)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
