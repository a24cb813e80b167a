#include "Molden.h"

#include "BoulderCage.h"
#include "EventRockDestroy.h"
#include "resources/SoundEffects.h"

#include <zn/WorldManager.h>

namespace {

const int BURROW_COOLDOWN = 360;
// A burrow ends on the step its count reaches this: 89 steps underground.
const int BURROW_END = 90;
const int BOULDER_CAGE_COOLDOWN = 120;
// The creature jumps this many rows away from an edge it comes close to.
const float EDGE_JUMP = 6.0f;
const float EDGE_DISTANCE = 7.0f;

// The side of the rock for the direction the creature faces; below it before the first direction key.
int rockSideFor(char facing) {
    switch (facing) {
    case 'w':
        return BoulderCage::UP;
    case 'd':
        return BoulderCage::RIGHT;
    case 'a':
        return BoulderCage::LEFT;
    default:
        return BoulderCage::DOWN;
    }
}

} // namespace

Molden::Molden() {
    becomeCreature("molden", "Molden", "Burrow", "Boulder Cage", 10);
}

void Molden::pressAttack1Key() {
    if (m_burrowTimer != 0) {
        surface();
    } else {
        attack1();
    }
}

int Molden::attack1() {
    if (getAttack1Cooldown() != 0) {
        return 0;
    }
    playSoundEffect("burrow");
    setSprite("dirt");
    m_burrowTimer = 1;
    setAttack1Cooldown(BURROW_COOLDOWN);
    setStatus("INVULNERABLE");
    return 1;
}

void Molden::surface() {
    m_burrowTimer = 0;
    setStatus("");
    setSprite("molden");
    playSoundEffect("burrow");
}

int Molden::attack2() {
    if (getAttack2Cooldown() != 0) {
        if (!m_rockPlaced) {
            return 0;
        }
        playSoundEffect("bouldercage");
        const EventRockDestroy destroy;
        zn::WorldManager::instance().dispatch(&destroy);
        m_rockPlaced = false;
        return 1;
    }
    playSoundEffect("bouldercage");
    new BoulderCage(rockSideFor(getFacing()), getPosition());
    m_rockPlaced = true;
    setAttack2Cooldown(BOULDER_CAGE_COOLDOWN);
    return 1;
}

void Molden::countDownOwnTimers() {
    if (m_burrowTimer >= 1) {
        ++m_burrowTimer;
    }
    if (m_burrowTimer >= BURROW_END) {
        surface();
    }
}

void Molden::step() {
    Player::step();
    keepAwayFromEdges();
}

void Molden::keepAwayFromEdges() {
    // The top limit is absolute; the bottom one is measured from the world's height alone.
    const float x = getPosition().getX();
    if (getPosition().getY() <= EDGE_DISTANCE) {
        setPosition(zn::Vector(x, getPosition().getY() + EDGE_JUMP));
    }
    const float bottom = zn::WorldManager::instance().getBoundary().getHeight() - EDGE_DISTANCE;
    if (getPosition().getY() >= bottom) {
        setPosition(zn::Vector(x, getPosition().getY() - EDGE_JUMP));
    }
}

void Molden::addDigestValues(zn::ObjectDigest* digest) const {
    Player::addDigestValues(digest);
    digest->addInteger("burrow_timer", m_burrowTimer);
    digest->addInteger("rock_placed", m_rockPlaced ? 1 : 0);
}
