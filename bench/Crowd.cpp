/*
 * Lays Bouncers out in a grid and tallies the collision events they receive in one file-wide
 * counter, which callers read and reset between runs.
 */
#include "Crowd.h"

#include <zn/EventCollision.h>
#include <zn/Object.h>

#include <cmath>

namespace crowd {

namespace {

long eventsSeen = 0;

class Bouncer : public zn::Object {
public:
    int handleEvent(const zn::Event* event) override {
        if (event->getType() == zn::COLLISION_EVENT) {
            ++eventsSeen;
            zn::Vector velocity = getVelocity();
            velocity.scale(-1.0f);
            setVelocity(velocity);
            return 1;
        }
        return 0;
    }
};

} // namespace

void populate(int n, float width, float height, float left, float top) {
    // Columns follow the area's proportions, so spacing is roughly equal both ways: 1000 objects
    // in 240 x 72 give 58 columns and 18 rows. With n at 0 the loop never divides by the zero
    // columns.
    const int columns = static_cast<int>(std::ceil(std::sqrt(n * width / height)));
    for (int i = 0; i < n; ++i) {
        Bouncer* object = new Bouncer;
        const float x = width * static_cast<float>(i % columns) / static_cast<float>(columns);
        const float y =
            height * static_cast<float>(i / columns) / static_cast<float>((n + columns - 1) / columns);
        object->setPosition(zn::Vector(left + x, top + y));
        object->setBox(zn::Box(zn::Vector(-0.5f, -0.5f), 1.0f, 1.0f));
        object->setSolidity(i % 2 == 0 ? zn::Solidity::SOLID : zn::Solidity::PASSABLE);
        // Steps of an eighth turn, so even i, the solid ones, move along the axes and odd i
        // diagonally.
        const float angle = static_cast<float>(i % 8) * 0.785398f;
        object->setVelocity(zn::Vector(0.3f * std::cos(angle), 0.3f * std::sin(angle)));
    }
}

long collisionEvents() {
    return eventsSeen;
}

void forgetCollisionEvents() {
    eventsSeen = 0;
}

} // namespace crowd
