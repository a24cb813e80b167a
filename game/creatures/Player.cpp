/*
 * Runs a creature from three kinds of event. Keyboard events set the velocity or fire attacks and
 * dodges, step events run the timers and then slow the velocity, and collisions with enemies take
 * health and may stun. The stun flag links the three: while it is set, keys are ignored and steps
 * do nothing but count down the flash and the stun. Changes of health and attack cooldowns go out
 * as view events tagged with the display's label, so becomeCreature must name the attacks before
 * the first step.
 */
#include "Player.h"

#include "GameEnd.h"
#include "enemies/Enemy.h"
#include "hud/StatusDisplay.h"

#include <zn/EventCollision.h>
#include <zn/EventKeyboard.h>
#include <zn/EventStep.h>
#include <zn/EventView.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

namespace {

// Friction: how much each velocity component loses per step, toward 0.
const float FRICTION = 0.25f;
// A dodge adds this many cells per step in the facing direction.
const float DODGE_SPEED = 3.0f;
// Two seconds at 30 steps each; steps spent stunned do not count toward it.
const int DODGE_COOLDOWN = 60;
// Cooldowns are shown in whole seconds of 30 steps.
const int STEPS_PER_SECOND = 30;

// The facing letter of a direction key, or 0 for any other key.
char directionOf(zn::Key key) {
    switch (key) {
    case zn::Key::A:
    case zn::Key::LEFT_ARROW:
        return 'a';
    case zn::Key::D:
    case zn::Key::RIGHT_ARROW:
        return 'd';
    case zn::Key::W:
    case zn::Key::UP_ARROW:
        return 'w';
    case zn::Key::S:
    case zn::Key::DOWN_ARROW:
        return 's';
    default:
        return 0;
    }
}

float slowed(float component) {
    if (component > 0.0f) {
        return component - FRICTION > 0.0f ? component - FRICTION : 0.0f;
    }
    if (component < 0.0f) {
        return component + FRICTION < 0.0f ? component + FRICTION : 0.0f;
    }
    return 0.0f;
}

// How fast the velocity goes in the facing direction ('a', 'd', 'w' or 's'): its component along that axis,
// counted positive that way.
float speedToward(const zn::Vector& velocity, char direction) {
    // With a velocity of -1 along x, 'a' gives 1 and 'd' gives -1. The default case takes 's' but
    // would also take 0, so callers rule out a missing direction first.
    switch (direction) {
    case 'a':
        return -velocity.getX();
    case 'd':
        return velocity.getX();
    case 'w':
        return -velocity.getY();
    default:
        return velocity.getY();
    }
}

// The velocity with its component along the direction's axis set to go `speed` that way; the other component
// is kept.
zn::Vector withSpeedToward(const zn::Vector& velocity, char direction, float speed) {
    switch (direction) {
    case 'a':
        return zn::Vector(-speed, velocity.getY());
    case 'd':
        return zn::Vector(speed, velocity.getY());
    case 'w':
        return zn::Vector(velocity.getX(), -speed);
    default:
        return zn::Vector(velocity.getX(), speed);
    }
}

// The enemy of the collision, or null when neither object is one.
const Enemy* enemyIn(const zn::EventCollision* collision) {
    // The creature may be either object of the pair, so both places are checked.
    if (collision->getFirst()->getType() == "Enemy") {
        return static_cast<const Enemy*>(collision->getFirst());
    }
    if (collision->getSecond()->getType() == "Enemy") {
        return static_cast<const Enemy*>(collision->getSecond());
    }
    return nullptr;
}

} // namespace

Player::Player() : m_statusDisplay(new StatusDisplay) {
    m_music = zn::ResourceManager::instance().getMusic("battle");
    if (m_music != nullptr) {
        m_music->play(true);
    }
    setType("Player");
    subscribe(zn::KEYBOARD_EVENT);
    subscribe(zn::STEP_EVENT);
}

Player::~Player() {
    if (m_music != nullptr) {
        m_music->stop();
    }
}

void Player::becomeCreature(const std::string& spriteLabel, const std::string& name,
                            const std::string& attack1Name, const std::string& attack2Name, int health) {
    setSprite(spriteLabel);
    setSolidity(zn::Solidity::SOLID);
    const zn::Box bounds = zn::WorldManager::instance().getBoundary();
    setPosition(zn::Vector(bounds.getWidth() * 0.5f, bounds.getHeight() * 0.5f));
    m_name = name;
    m_attack1Name = attack1Name;
    m_attack2Name = attack2Name;
    m_health = health;
    announce("Health", m_health);
    announce(m_attack1Name, m_attack1Cooldown / STEPS_PER_SECOND);
    announce(m_attack2Name, m_attack2Cooldown / STEPS_PER_SECOND);
}

int Player::handleEvent(const zn::Event* event) {
    const std::string& type = event->getType();
    if (type == zn::KEYBOARD_EVENT) {
        handleKeyboard(static_cast<const zn::EventKeyboard*>(event));
        return 1;
    }
    if (type == zn::STEP_EVENT) {
        step();
        return 1;
    }
    if (type == zn::COLLISION_EVENT) {
        handleCollision(static_cast<const zn::EventCollision*>(event));
        return 1;
    }
    return 0;
}

void Player::handleKeyboard(const zn::EventKeyboard* keyboard) {
    if (m_stunned) {
        return;
    }
    // Movement answers to HELD and attacks to PRESSED, so keeping Q or E down does not fire again.
    if (keyboard->getAction() == zn::KeyboardAction::HELD) {
        holdKey(keyboard->getKey());
    } else if (keyboard->getAction() == zn::KeyboardAction::PRESSED) {
        pressKey(keyboard->getKey());
    }
}

void Player::holdKey(zn::Key key) {
    zn::WorldManager::instance().followObject(this);
    const char direction = directionOf(key);
    if (direction != 0) {
        holdDirection(direction);
        m_facing = direction;
    }
}

void Player::holdDirection(char direction) {
    // Raises the speed but never lowers it, so a held key does not cut a dodge short. Turning
    // round is immediate: going left at 1 counts as -1 toward 'd', which is below the top speed,
    // and the velocity flips at once.
    if (speedToward(getVelocity(), direction) < topSpeed()) {
        driveToward(direction, topSpeed());
    }
}

void Player::driveToward(char direction, float speed) {
    setVelocity(withSpeedToward(getVelocity(), direction, speed));
}

void Player::pressKey(zn::Key key) {
    if (key == zn::Key::Q) {
        pressAttack1Key();
    } else if (key == zn::Key::E) {
        attack2();
    } else if (key == zn::Key::LEFT_SHIFT || key == zn::Key::RIGHT_SHIFT) {
        dodge();
    }
}

void Player::dodge() {
    if (m_dodgeCooldown > 0) {
        return;
    }
    // The dodge adds to the present speed: from 1 it goes to 4, and friction takes 12 steps to
    // bring it back to 1. Before the first direction key there is no way to go, yet the cooldown
    // starts all the same.
    if (m_facing != 0) {
        driveToward(m_facing, speedToward(getVelocity(), m_facing) + DODGE_SPEED);
    }
    m_dodgeCooldown = DODGE_COOLDOWN;
}

void Player::handleCollision(const zn::EventCollision* collision) {
    const Enemy* enemy = enemyIn(collision);
    if (enemy == nullptr || invulnerable()) {
        return;
    }
    if (enemy->getName() == "Snareball") {
        takeHit(false);
    } else if (enemy->getName() == "Staticore") {
        takeHit(true);
    }
}

void Player::takeHit(bool stuns) {
    --m_health;
    announce("Health", m_health);
    m_hitFlash.start(*this);
    // A creature left at the duration of -1 loses health like the others but skips the stun.
    if (stuns && m_stunDuration >= 0) {
        // A hit during a stun keeps its count, so it does not make the stun longer.
        m_stunned = true;
        setStatus("STUNNED");
    }
    // Only the hit that takes the health to exactly 0 ends the game; later hits in the same step go below.
    if (m_health == 0) {
        leaveTheGame();
    }
}

void Player::leaveTheGame() {
    // Deletion is only queued, so this object still exists while endGame and the rest of the
    // current handler run.
    zn::WorldManager::instance().queueDeletion(this);
    endGame();
}

void Player::step() {
    // Runs before the stun check, so a flash keeps fading during a stun while the cooldowns stand
    // still.
    m_hitFlash.countDown(*this);
    if (m_stunned) {
        countDownStun();
        return;
    }
    if (m_attack1Cooldown > 0) {
        setAttack1Cooldown(m_attack1Cooldown - 1);
    }
    if (m_attack2Cooldown > 0 && attack2CoolsDown()) {
        setAttack2Cooldown(m_attack2Cooldown - 1);
    }
    if (m_dodgeCooldown > 0) {
        --m_dodgeCooldown;
    }
    // Comes before friction, so a velocity set by a creature's own timer is already slowed in the
    // same step.
    countDownOwnTimers();
    applyFriction();
}

void Player::countDownStun() {
    setVelocity(zn::Vector(0.0f, 0.0f));
    // Compared before counting: with a duration of 30 the first 30 steps raise the count from 0 to
    // 30, and the 31st ends the stun and clears the count for the next one.
    if (m_stunTimer == m_stunDuration) {
        m_stunned = false;
        m_stunTimer = 0;
        setStatus("");
    } else {
        ++m_stunTimer;
    }
}

void Player::applyFriction() {
    const zn::Vector velocity = getVelocity();
    setVelocity(zn::Vector(slowed(velocity.getX()), slowed(velocity.getY())));
}

void Player::setAttack1Cooldown(int steps) {
    m_attack1Cooldown = steps;
    // Whole-number division rounds down: 120 steps show as 4 and 119 as 3, and the last 29 steps
    // show 0 although the attack is still cooling down.
    announce(m_attack1Name, m_attack1Cooldown / STEPS_PER_SECOND);
}

void Player::setAttack2Cooldown(int steps) {
    m_attack2Cooldown = steps;
    announce(m_attack2Name, m_attack2Cooldown / STEPS_PER_SECOND);
}

void Player::setStatus(const std::string& text) {
    m_statusDisplay->setLabel(text);
}

void Player::announce(const std::string& tag, int value) {
    // The value is the full new reading, hence false; an enemy's "Points" event passes true to add
    // to the score.
    const zn::EventView view(tag, value, false);
    zn::WorldManager::instance().dispatch(&view);
}

void Player::addDigestValues(zn::ObjectDigest* digest) const {
    digest->addInteger("health", m_health);
    digest->addInteger("attack1_cooldown", m_attack1Cooldown);
    digest->addInteger("attack2_cooldown", m_attack2Cooldown);
    digest->addInteger("dodge_cooldown", m_dodgeCooldown);
    // Stored as the letter's character code, or 0 before the first direction key.
    digest->addInteger("facing", m_facing);
    digest->addInteger("stunned", m_stunned ? 1 : 0);
    digest->addInteger("stun_timer", m_stunTimer);
}
