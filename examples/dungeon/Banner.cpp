#include "Banner.h"

#include "Adventure.h"

#include <zn/EventStep.h>
#include <zn/WorldManager.h>

namespace {

// Five seconds.
const int SHOWN_FOR = 150;
const float BANNER_WIDTH = 24.0f;

} // namespace

Banner::Banner() : m_stepsLeft(SHOWN_FOR) {
    setType("Banner");
    setSolidity(zn::Solidity::INTANGIBLE);
    setAltitude(zn::TOP_ALTITUDE);
    setSprite("banner");
    setPosition(zn::Vector(Adventure::COLUMNS - BANNER_WIDTH / 2.0f - 1.0f, Adventure::MAP_TOP + 2.0f));
    subscribe(zn::STEP_EVENT);
}

int Banner::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::STEP_EVENT) {
        return 0;
    }
    if (--m_stepsLeft == 0) {
        zn::WorldManager::instance().queueDeletion(this);
    }
    return 1;
}
