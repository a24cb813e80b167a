/*
 * Places a rock on one side of its origin and removes it when the rock-destroy event arrives.
 */
#include "BoulderCage.h"

#include "EventRockDestroy.h"

#include <zn/WorldManager.h>

BoulderCage::BoulderCage(int side, const zn::Vector& origin) {
    setSolidity(zn::Solidity::SOLID);
    setType("BoulderCage");
    setSprite("rock");
    subscribe(ROCK_DESTROY_EVENT);
    const float x = origin.getX();
    const float y = origin.getY();
    // The order must match the side codes, which index this array: LEFT is 3, so origin (50, 30)
    // gives (38, 30).
    const zn::Vector places[] = {zn::Vector(x, y - 8.0f), zn::Vector(x + 12.0f, y), zn::Vector(x, y + 8.0f),
                                 zn::Vector(x - 12.0f, y)};
    if (side >= UP && side <= LEFT) {
        setPosition(places[side]);
    }
}

int BoulderCage::handleEvent(const zn::Event* event) {
    if (event->getType() != ROCK_DESTROY_EVENT) {
        return 0;
    }
    zn::WorldManager::instance().queueDeletion(this);
    return 1;
}
