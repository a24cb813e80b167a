/*
 * Runs the dash from a single counter: attack1() starts it, countDownOwnTimers() advances and ends
 * it, and while it is nonzero held keys drive at dash speed and the creature is invulnerable. Each
 * attack does nothing until its own cooldown is back at 0.
 */
#include "Dashel.h"

#include "FlurryStar.h"
#include "resources/SoundEffects.h"

namespace {

const int DASH_STRIKE_COOLDOWN = 150;
const int DASH_STEPS = 30;
const float DASH_SPEED = 1.75f;
const int FLURRY_COOLDOWN = 240;
const float STAR_SPEED = 2.5f;

} // namespace

Dashel::Dashel() {
    setStunDuration(60);
    becomeCreature("dashel", "Dashel", "Dash Strike", "Flurry", 12);
}

void Dashel::holdDirection(char direction) {
    // During a dash a held key drives at dash speed whatever the component was, faster or slower.
    if (m_dashTimer != 0) {
        driveToward(direction, DASH_SPEED);
    } else {
        Player::holdDirection(direction);
    }
}

void Dashel::countDownOwnTimers() {
    if (m_dashTimer >= 1) {
        ++m_dashTimer;
        // The count starts at 1, so the 30th call makes it 31, which ends the dash and clears the
        // status shown.
        if (m_dashTimer > DASH_STEPS) {
            m_dashTimer = 0;
            setStatus("");
        }
    }
}

int Dashel::attack1() {
    if (getAttack1Cooldown() != 0) {
        return 0;
    }
    playSoundEffect("dashstrike");
    // Must be nonzero: 0 means no dash, and countDownOwnTimers() would leave it there.
    m_dashTimer = 1;
    setAttack1Cooldown(DASH_STRIKE_COOLDOWN);
    setStatus("INVULNERABLE");
    return 1;
}

int Dashel::attack2() {
    if (getAttack2Cooldown() != 0) {
        return 0;
    }
    playSoundEffect("flurrystar");
    const float x = getPosition().getX();
    const float y = getPosition().getY();
    // From (50, 30) the stars start at (50, 24), (50, 36), (36, 30) and (64, 30), each moving
    // directly away from the creature.
    new FlurryStar(zn::Vector(x, y - 6.0f), zn::Vector(0.0f, -STAR_SPEED));
    new FlurryStar(zn::Vector(x, y + 6.0f), zn::Vector(0.0f, STAR_SPEED));
    new FlurryStar(zn::Vector(x - 14.0f, y), zn::Vector(-STAR_SPEED, 0.0f));
    new FlurryStar(zn::Vector(x + 14.0f, y), zn::Vector(STAR_SPEED, 0.0f));
    setAttack2Cooldown(FLURRY_COOLDOWN);
    return 1;
}

void Dashel::addDigestValues(zn::ObjectDigest* digest) const {
    Player::addDigestValues(digest);
    digest->addInteger("dash_timer", m_dashTimer);
}
