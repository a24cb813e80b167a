/*
 * Sets up a solid block entirely in its constructor, ending with its registration for collision
 * events.
 */
#include "Obstacle.h"

#include <zn/EventCollision.h>

Obstacle::Obstacle(const std::string& spriteLabel, int x, int y) {
    setSprite(spriteLabel);
    setSolidity(zn::Solidity::SOLID);
    setType("Obstacle");
    setPosition(zn::Vector(static_cast<float>(x), static_cast<float>(y)));
    subscribe(zn::COLLISION_EVENT);
}
