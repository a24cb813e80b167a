/*
 * Gives a creature two attacks that place separate objects in the world, a pair of bolts or a
 * ring. Each attack checks its cooldown, creates its objects from the current position and
 * restarts the cooldown, which the base class counts down.
 */
#include "Sparkit.h"

#include "Arcbolt.h"
#include "PulseRing.h"

namespace {

const int ARCBOLT_COOLDOWN = 120;
const int PULSE_RING_COOLDOWN = 240;

} // namespace

Sparkit::Sparkit() {
    setStunDuration(30);
    becomeCreature("sparkit", "Sparkit", "Arcbolt", "Pulse Ring", 17);
}

int Sparkit::attack1() {
    if (getAttack1Cooldown() != 0) {
        return 0;
    }
    const float x = getPosition().getX();
    const float y = getPosition().getY();
    // The pair straddles the facing line: from (40, 12), facing up puts bolts at columns 43 and
    // 35, facing right at rows 14 and 10.
    switch (getFacing()) {
    case 'w':
        new Arcbolt(Arcbolt::UP, zn::Vector(x + 3.0f, y));
        new Arcbolt(Arcbolt::UP, zn::Vector(x - 5.0f, y));
        break;
    case 's':
        new Arcbolt(Arcbolt::DOWN, zn::Vector(x + 3.0f, y));
        new Arcbolt(Arcbolt::DOWN, zn::Vector(x - 5.0f, y));
        break;
    case 'd':
        new Arcbolt(Arcbolt::RIGHT, zn::Vector(x, y + 2.0f));
        new Arcbolt(Arcbolt::RIGHT, zn::Vector(x, y - 2.0f));
        break;
    case 'a':
        new Arcbolt(Arcbolt::LEFT, zn::Vector(x, y + 2.0f));
        new Arcbolt(Arcbolt::LEFT, zn::Vector(x, y - 2.0f));
        break;
    default:
        break;
    }
    setAttack1Cooldown(ARCBOLT_COOLDOWN);
    return 1;
}

int Sparkit::attack2() {
    if (getAttack2Cooldown() != 0) {
        return 0;
    }
    new PulseRing(getPosition());
    setAttack2Cooldown(PULSE_RING_COOLDOWN);
    return 0;
}
