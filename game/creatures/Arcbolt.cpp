/*
 * Places a bolt beside its origin and leaves its ageing and removal to Attack, whose constructor
 * receives the lifetime.
 */
#include "Arcbolt.h"

#include "resources/SoundEffects.h"

namespace {

const int ARCBOLT_LIFETIME = 30;

} // namespace

Arcbolt::Arcbolt(int direction, const zn::Vector& origin) : Attack(ARCBOLT_LIFETIME) {
    setType("Arcbolt");
    const float x = origin.getX();
    const float y = origin.getY();
    switch (direction) {
    case UP:
        setSprite("arcbolt_vert");
        // Rows grow downwards, so up subtracts: from (50, 30) the bolt stands at (50, 22).
        setPosition(zn::Vector(x, y - 8.0f));
        break;
    case RIGHT:
        setSprite("arcbolt_horiz");
        setPosition(zn::Vector(x + 20.0f, y));
        break;
    case DOWN:
        setSprite("arcbolt_vert");
        setPosition(zn::Vector(x, y + 8.0f));
        break;
    case LEFT:
        setSprite("arcbolt_horiz");
        setPosition(zn::Vector(x - 20.0f, y));
        break;
    default:
        break;
    }
    // Reached for every direction code, including one that matches no case.
    playSoundEffect("arcbolt");
}
