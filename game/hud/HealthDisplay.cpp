/*
 * Leaves changes of the number to the base class, which sees each event first; a step event is
 * only reported as taken.
 */
#include "HealthDisplay.h"

#include <zn/EventStep.h>

HealthDisplay::HealthDisplay() {
    setLocation(zn::ViewLocation::TOP_LEFT);
    setLabel("Health");
    setColor(zn::Color::RED);
    subscribe(zn::STEP_EVENT);
}

int HealthDisplay::handleEvent(const zn::Event* event) {
    if (ViewObject::handleEvent(event) == 1) {
        return 1;
    }
    return event->getType() == zn::STEP_EVENT ? 1 : 0;
}
