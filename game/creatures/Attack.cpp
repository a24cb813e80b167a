/*
 * Gives attacks a limited life: each step event ages the object until it reaches its lifetime and
 * is queued for deletion. Without the subscription it would never age.
 */
#include "Attack.h"

#include <zn/EventStep.h>
#include <zn/WorldManager.h>

Attack::Attack(int lifetime) : m_lifetime(lifetime) {
    setSolidity(zn::Solidity::PASSABLE);
    subscribe(zn::STEP_EVENT);
}

int Attack::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::STEP_EVENT) {
        return 0;
    }
    if (m_age < m_lifetime) {
        ++m_age;
    }
    if (m_age >= m_lifetime) {
        // Marking an object already marked changes nothing.
        zn::WorldManager::instance().queueDeletion(this);
    }
    return 1;
}
