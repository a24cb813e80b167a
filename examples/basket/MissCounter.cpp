/*
 * Passes each event to ViewObject first, so that the limit is tested against the value the event
 * leaves.
 */
#include "MissCounter.h"

#include "BasketReplay.h"

MissCounter::MissCounter() {
    setLabel("Missed");
    setLocation(zn::ViewLocation::TOP_RIGHT);
    setColor(zn::Color::RED);
}

int MissCounter::handleEvent(const zn::Event* event) {
    if (ViewObject::handleEvent(event) == 0) {
        return 0;
    }
    if (getValue() >= MISSES_ALLOWED) {
        BasketReplay::gameEnds();
    }
    return 1;
}
