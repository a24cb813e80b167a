#include "FlurryStar.h"

#include <zn/Box.h>
#include <zn/EventCollision.h>
#include <zn/EventOut.h>
#include <zn/WorldManager.h>

FlurryStar::FlurryStar(const zn::Vector& position, const zn::Vector& velocity) {
    setType("FlurryStar");
    setSprite("flurrystar");
    setSolidity(zn::Solidity::PASSABLE);
    setPosition(position);
    setVelocity(velocity);
    // The world tells only a star that leaves it; one thrown from beside its edge starts out already gone.
    zn::WorldManager& world = zn::WorldManager::instance();
    if (!zn::boxesOverlap(zn::worldBoxOf(this), world.getBoundary())) {
        world.queueDeletion(this);
    }
}

int FlurryStar::handleEvent(const zn::Event* event) {
    zn::WorldManager& world = zn::WorldManager::instance();
    if (event->getType() == zn::COLLISION_EVENT) {
        const zn::EventCollision* collision = static_cast<const zn::EventCollision*>(event);
        for (const zn::Object* object : {collision->getFirst(), collision->getSecond()}) {
            if (object->getType() == "Wall" || object->getType() == "Obstacle") {
                world.queueDeletion(this);
            }
        }
        return 1;
    }
    // A star placed beyond a wall meets nothing to stop it; once out of the world it would fly on for ever.
    if (event->getType() == zn::OUT_EVENT) {
        world.queueDeletion(this);
        return 1;
    }
    return 0;
}
