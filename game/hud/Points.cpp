/*
 * Adds up points from two sources: view events, which the base class takes first, and the steps
 * counted here.
 */
#include "Points.h"

#include <zn/EventStep.h>

namespace {

// One time point for every 30 steps of the game loop.
const int STEPS_PER_POINT = 30;

} // namespace

Points::Points() {
    setLocation(zn::ViewLocation::TOP_RIGHT);
    setLabel("Points");
    setColor(zn::Color::YELLOW);
    setType("Points");
    subscribe(zn::STEP_EVENT);
}

int Points::handleEvent(const zn::Event* event) {
    if (ViewObject::handleEvent(event) == 1) {
        return 1;
    }
    if (event->getType() != zn::STEP_EVENT) {
        return 0;
    }
    // The cast relies on the type check above. Step 60 leaves 60 % 30 = 0 and adds a point; step
    // 61 leaves 1 and adds none.
    if (static_cast<const zn::EventStep*>(event)->stepCount() % STEPS_PER_POINT == 0) {
        setValue(getValue() + 1);
    }
    return 1;
}
