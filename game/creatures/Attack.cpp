/*
 * Ages an attack with each step event until it queues its own deletion, and finds objects that can
 * outlast their game by searching the world for certain types.
 */
#include "Attack.h"

#include <zn/EventStep.h>
#include <zn/WorldManager.h>

namespace {

// Matched by type name because FlurryStar derives from zn::Object, not from Attack.
const char* const LINGERING_TYPES[] = {"Arcbolt", "FlurryStar", "PulseRing"};

} // namespace

bool fliesOnAfterItsGame(const zn::Object* object) {
    for (const char* type : LINGERING_TYPES) {
        if (object->getType() == type) {
            return true;
        }
    }
    return false;
}

bool anEarlierAttackFlies() {
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    for (int i = 0; i < everything.size(); ++i) {
        if (fliesOnAfterItsGame(everything.at(i))) {
            return true;
        }
    }
    return false;
}

Attack::Attack(int lifetime) : m_lifetime(lifetime) {
    setSolidity(zn::Solidity::PASSABLE);
    subscribe(zn::STEP_EVENT);
}

int Attack::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::STEP_EVENT) {
        return 0;
    }
    // With lifetime 30, the 30th step event raises the age to 30 and queues the deletion in that
    // same call; the age never passes the lifetime.
    if (m_age < m_lifetime) {
        ++m_age;
    }
    if (m_age >= m_lifetime) {
        // Marking an object already marked changes nothing.
        zn::WorldManager::instance().queueDeletion(this);
    }
    return 1;
}

void Attack::addDigestValues(zn::ObjectDigest* digest) const {
    digest->addInteger("age", m_age);
    digest->addInteger("lifetime", m_lifetime);
}
