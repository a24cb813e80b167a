#include "Enemy.h"

#include "replays/CalendarSecond.h"
#include "replays/GameRandom.h"

#include <zn/EventCollision.h>
#include <zn/EventStep.h>
#include <zn/EventView.h>
#include <zn/WorldManager.h>

#include <cmath>

namespace {

// A unit heading divided by this gives the enemies' speed: 0.2 cells per step.
const float SPEED_DIVISOR = 5.0f;
// How far, at most, an off-centre aim lands from the view's centre.
const int MOST_AIM_OFFSET = 10;

// The types of the objects that destroy an enemy they touch, each for one point. Kept as strings so that
// comparing with a type of another length costs no more than comparing the lengths.
const std::string DESTROYERS[] = {"Player", "BoulderCage", "Arcbolt", "PulseRing", "FlurryStar"};
const std::string WALL = "Wall";
const std::string OBSTACLE = "Obstacle";
// The event types an enemy handles, as strings for the same reason: a crowd of enemies hears many.
const std::string COLLISION = zn::COLLISION_EVENT;
const std::string STEP = zn::STEP_EVENT;

// The type of the collision's object that is not `self`. The enemy's own type is none of those its rules ask
// about, so asking about the other object alone is asking whether either object has the type.
const std::string& otherType(const zn::Object* self, const zn::EventCollision* collision) {
    const zn::Object* other = collision->getFirst() == self ? collision->getSecond() : collision->getFirst();
    return other->getType();
}

} // namespace

Enemy::Enemy() {
    setType("Enemy");
    subscribe(zn::STEP_EVENT);
}

void Enemy::place(const std::string& name, int x, int y) {
    setSprite(name == "Snareball" ? "snareball" : "staticore");
    setSolidity(zn::Solidity::INTANGIBLE);
    setPosition(zn::Vector(static_cast<float>(x), static_cast<float>(y)));
    m_name = name;
    m_entered = 0;
}

int Enemy::handleEvent(const zn::Event* event) {
    if (event->getType() == COLLISION) {
        handleCollision(static_cast<const zn::EventCollision*>(event));
        return 1;
    }
    if (event->getType() == STEP) {
        step();
        return 1;
    }
    return 0;
}

void Enemy::step() {
    const zn::Box bounds = zn::WorldManager::instance().getBoundary();
    const float cx = bounds.getCorner().getX();
    const float cy = bounds.getCorner().getY();
    const float x = getPosition().getX();
    const float y = getPosition().getY();
    // The upper bounds use the extents alone, measured from (0, 0).
    if (x > cx + 9.0f && x < bounds.getWidth() - 9.0f && y > cy + 8.0f && y < bounds.getHeight() - 8.0f) {
        setSolidity(zn::Solidity::PASSABLE);
        m_entered = 1;
    }
}

void Enemy::aim() {
    seedFromCalendarSecond();
    const int a = GameRandom::instance().next();
    const int q = GameRandom::instance().next() % 4;
    const zn::Box view = zn::WorldManager::instance().getView();
    const float targetX = view.getCorner().getX() + view.getWidth() * 0.5f;
    const float targetY = view.getCorner().getY() + view.getHeight() * 0.5f;
    float dx = targetX - getPosition().getX();
    float dy = targetY - getPosition().getY();
    if (a % 3 == 0) {
        const float offset = static_cast<float>(GameRandom::instance().next() % (MOST_AIM_OFFSET + 1));
        const float shifts[4][2] = {{-offset, 0.0f}, {offset, 0.0f}, {0.0f, -offset}, {0.0f, offset}};
        dx += shifts[q][0];
        dy += shifts[q][1];
    }
    const float length = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (length > 0.0f) {
        dx /= length;
        dy /= length;
    }
    setVelocity(zn::Vector(dx / SPEED_DIVISOR, dy / SPEED_DIVISOR));
}

bool Enemy::touchesBarrier(const zn::EventCollision* collision) const {
    const std::string& type = otherType(this, collision);
    return (type == WALL && m_entered == 1) || type == OBSTACLE;
}

bool Enemy::touchesDestroyer(const zn::EventCollision* collision) const {
    const std::string& type = otherType(this, collision);
    for (const std::string& destroyer : DESTROYERS) {
        if (type == destroyer) {
            return true;
        }
    }
    return false;
}

void Enemy::remove() {
    zn::WorldManager::instance().queueDeletion(this);
}

void Enemy::destroyForAPoint() {
    remove();
    const zn::EventView point("Points", 1, true);
    zn::WorldManager::instance().dispatch(&point);
}

void Enemy::addDigestValues(zn::ObjectDigest* digest) const {
    digest->addInteger("entered", m_entered);
}
