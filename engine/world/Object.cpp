/*
 * Ties each object to the managers for its whole life: construction gives it an id and enters it
 * in the world, destruction takes it out, withdraws its interests and ends any following of it.
 * Changes of position or box are reported to the world once they are stored. An interest is noted
 * after the manager for its type has accepted it, so the list shows what destruction has to
 * withdraw. The digest gathers the state that checkpoints compare.
 */
#include "zn/Object.h"

#include "world/EventRouting.h"
#include "zn/ResourceManager.h"
#include "zn/WorldCheckpoints.h"
#include "zn/WorldManager.h"

#include <algorithm>

namespace zn {

namespace {

// Ids rise in order of creation and do not return to the pool when an object dies; the
// checkpoints' numbering rests on that.
int nextObjectId = 0;

} // namespace

Object::Object() : m_id(nextObjectId++) {
    WorldManager::instance().addObject(this);
}

Object::~Object() {
    WorldManager& world = WorldManager::instance();
    world.dropObject(this);
    withdrawAllInterests();
    world.forgetFollowed(this);
}

void Object::setPosition(const Vector& position) {
    m_position = position;
    WorldManager::instance().placementChanged(this);
}

void Object::setBox(const Box& box) {
    m_box = box;
    WorldManager::instance().placementChanged(this);
}

int Object::handleEvent(const Event*) {
    return 0;
}

int Object::nextId() {
    return nextObjectId;
}

ObjectDigest Object::digest(int number) const {
    ObjectDigest digest(number, m_type);
    digest.addKnownFloat("x", m_position.getX());
    digest.addKnownFloat("y", m_position.getY());
    digest.addKnownFloat("dx", m_direction.getX());
    digest.addKnownFloat("dy", m_direction.getY());
    digest.addKnownFloat("speed", m_speed);
    digest.addKnownFloat("box_x", m_box.getCorner().getX());
    digest.addKnownFloat("box_y", m_box.getCorner().getY());
    digest.addKnownFloat("box_w", m_box.getWidth());
    digest.addKnownFloat("box_h", m_box.getHeight());
    digest.addKnownInteger("solidity", static_cast<int>(m_solidity));
    digest.addKnownInteger("altitude", m_altitude);
    // A subclass adds its values after the eleven above, so its names must differ from theirs:
    // ObjectDigest::add refuses a name already held.
    addDigestValues(&digest);
    return digest;
}

void Object::addDigestValues(ObjectDigest*) const {}

void Object::keepOutOfCheckpoints() {
    m_keptOutOfCheckpoints = true;
    WorldCheckpoints::instance().keepOut(*this);
}

Vector Object::nextPosition() const {
    return Vector(m_position.getX() + m_direction.getX() * m_speed,
                  m_position.getY() + m_direction.getY() * m_speed);
}

int Object::draw() {
    return m_animation.draw(m_position);
}

Vector Object::getVelocity() const {
    Vector velocity = m_direction;
    velocity.scale(m_speed);
    return velocity;
}

void Object::setVelocity(const Vector& velocity) {
    m_speed = velocity.getMagnitude();
    m_direction = velocity;
    // A zero vector has no length to divide by and is kept as it is, with speed 0. For (3, 4) the
    // speed is 5 and the direction (0.6, 0.8).
    if (m_speed > 0.0f) {
        m_direction.normalize();
    }
}

int Object::setSprite(const std::string& label) {
    Sprite* sprite = ResourceManager::instance().getSprite(label);
    if (sprite == nullptr) {
        return -1;
    }
    m_animation.setSprite(sprite);
    setBox(m_animation.getBox());
    return 0;
}

int Object::subscribe(const std::string& type) {
    // A full list refuses before the manager is asked, so no subscription arises that the list
    // could not record.
    if (m_interests.size() == static_cast<std::size_t>(INTEREST_CAPACITY)) {
        return -1;
    }
    if (managerFor(type).subscribe(this, type) != 0) {
        return -1;
    }
    m_interests.push_back(type);
    return 0;
}

int Object::unsubscribe(const std::string& type) {
    const auto held = std::find(m_interests.begin(), m_interests.end(), type);
    // If the manager refuses, the name stays listed, in step with the manager.
    if (held == m_interests.end() || managerFor(type).unsubscribe(this, type) != 0) {
        return -1;
    }
    m_interests.erase(held);
    return 0;
}

void Object::withdrawAllInterests() {
    std::size_t position = 0;
    while (position < m_interests.size()) {
        // A successful withdrawal moves the later names down into this position.
        const std::string type = m_interests[position];
        // A refused withdrawal leaves the name in place, and stepping past it is what lets the
        // loop end.
        if (unsubscribe(type) != 0) {
            ++position;
        }
    }
}

} // namespace zn
