#include "Letter.h"

#include <zn/DisplayManager.h>
#include <zn/EventCollision.h>
#include <zn/EventOut.h>
#include <zn/EventView.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

namespace {

// Cells per step: a letter takes about two and a half seconds to reach the basket.
const float FALL_SPEED = 0.25f;
// Below the row of the score displays.
const float START_ROW = 3.0f;

} // namespace

Letter::Letter(char character, int column) : m_character(character) {
    setType("Letter");
    // Passable: it hears about collisions without blocking the basket.
    setSolidity(zn::Solidity::PASSABLE);
    // The position is the centre of the one cell it covers.
    setBox(zn::Box(zn::Vector(-0.5f, -0.5f), 1.0f, 1.0f));
    setPosition(zn::Vector(static_cast<float>(column) + 0.5f, START_ROW));
    setVelocity(zn::Vector(0.0f, FALL_SPEED));
}

int Letter::handleEvent(const zn::Event* event) {
    zn::WorldManager& world = zn::WorldManager::instance();
    if (event->getType() == zn::COLLISION_EVENT) {
        // The same event goes to both objects: whichever moved, the other one is the one to look at.
        const zn::EventCollision* collision = static_cast<const zn::EventCollision*>(event);
        const zn::Object* other =
            collision->getFirst() == this ? collision->getSecond() : collision->getFirst();
        if (other->getType() == "Basket") {
            caught();
        }
        return 1;
    }
    if (event->getType() == zn::OUT_EVENT) {
        // Events are plain values: built here, handed to every view object registered for them, then gone.
        const zn::EventView missed("Missed", 1, true);
        world.dispatch(&missed);
        world.queueDeletion(this);
        return 1;
    }
    return 0;
}

void Letter::caught() {
    zn::WorldManager& world = zn::WorldManager::instance();
    const zn::EventView score("Caught", 1, true);
    world.dispatch(&score);
    if (zn::Sound* chime = zn::ResourceManager::instance().getSound("catch")) {
        chime->play(false);
    }
    // Out of every later collision at once: the basket may still run into it before the next update
    // deletes it, and it must not count twice.
    setSolidity(zn::Solidity::INTANGIBLE);
    setVelocity(zn::Vector(0.0f, 0.0f));
    world.queueDeletion(this);
}

int Letter::draw() {
    // drawCell takes the top-left corner of the cell.
    return zn::DisplayManager::instance().drawCell(getPosition() + zn::Vector(-0.5f, -0.5f), m_character,
                                                   zn::Color::CYAN);
}
