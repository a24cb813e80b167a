/*
 * Shows a sprite near the map's top right corner and removes it after 150 step events.
 */
#include "Banner.h"

#include "Adventure.h"

#include <zn/EventStep.h>
#include <zn/WorldManager.h>

namespace {

// Five seconds.
const int SHOWN_FOR = 150;
const float BANNER_WIDTH = 24.0f;

} // namespace

Banner::Banner(const std::string& label, int rowsDown) : m_stepsLeft(SHOWN_FOR) {
    setType("Banner");
    setSolidity(zn::Solidity::INTANGIBLE);
    setAltitude(zn::TOP_ALTITUDE);
    setSprite(label);
    // Half the width and one more column in from the right edge: 100 - 12 - 1 = 87.
    setPosition(zn::Vector(Adventure::COLUMNS - BANNER_WIDTH / 2.0f - 1.0f,
                           static_cast<float>(Adventure::MAP_TOP + 2 + rowsDown)));
    subscribe(zn::STEP_EVENT);
}

int Banner::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::STEP_EVENT) {
        return 0;
    }
    // Zero is hit once, so the deletion is queued once.
    if (--m_stepsLeft == 0) {
        zn::WorldManager::instance().queueDeletion(this);
    }
    return 1;
}
