/*
 * Offers each event to the base class first, and uses the step events left over to put the display
 * back at the location it was built with.
 */
#include "CooldownDisplay.h"

#include <zn/EventStep.h>

CooldownDisplay::CooldownDisplay(const std::string& name, zn::ViewLocation location)
    : m_attackName(name), m_homeLocation(location) {
    setLocation(location);
    setLabel(name);
    setColor(zn::Color::GREEN);
    subscribe(zn::STEP_EVENT);
}

int CooldownDisplay::handleEvent(const zn::Event* event) {
    if (ViewObject::handleEvent(event) == 1) {
        return 1;
    }
    if (event->getType() != zn::STEP_EVENT) {
        return 0;
    }
    setLocation(m_homeLocation);
    return 1;
}
