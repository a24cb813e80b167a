/*
 * Keeps the world's objects in a list and a grid, and on update deletes what is queued and then
 * moves the rest. A move goes through tryMove, which finds the objects in the way, sends both
 * sides a collision event and gives up the move if a solid one refuses it. Otherwise the position
 * is set, leaving the boundary is announced, and the view follows if the object is the followed
 * one. Objects enter and leave through their own constructor and destructor, which call addObject
 * and dropObject.
 */
#include "zn/WorldManager.h"

#include "zn/EventCollision.h"
#include "zn/EventFocus.h"
#include "zn/EventKeyboard.h"
#include "zn/EventMouse.h"
#include "zn/EventOut.h"
#include "zn/EventStep.h"
#include "zn/Object.h"

namespace zn {

namespace {

// A string, not a C string, so that comparing with most type names stops at their lengths.
const std::string VIEW_OBJECT_TYPE = "ViewObject";

// Solid and passable objects both get collision events; reportCollisions lets just the solid ones
// refuse a move.
bool takesPartInCollisions(const Object* object) {
    return object->getSolidity() == Solidity::SOLID || object->getSolidity() == Solidity::PASSABLE;
}

// Whether `other`, if its box meets the mover's, is among the mover's collisions.
bool canCollideWith(const Object* mover, const Object* other) {
    return other != mover && takesPartInCollisions(other);
}

// Keeps a view corner coordinate inside [0, boundExtent - viewExtent]; the lower clamp wins when the view
// is larger than the boundary.
float clampViewCorner(float corner, float viewExtent, float boundExtent) {
    // For a view of 80 in a boundary of 100, a corner of 70 reaches to 150 and goes back to 20.
    // For a view of 120 it would become -20, and the second test makes that 0.
    if (corner + viewExtent > boundExtent) {
        corner = boundExtent - viewExtent;
    }
    if (corner < 0.0f) {
        corner = 0.0f;
    }
    return corner;
}

} // namespace

WorldManager& WorldManager::instance() {
    static WorldManager manager;
    return manager;
}

WorldManager::WorldManager() {
    setType("WorldManager");
}

// The types named here belong to the game and input managers; managerFor has to send them there,
// as the world turns them down.
bool WorldManager::acceptsEventType(const std::string& type) const {
    return type != STEP_EVENT && type != KEYBOARD_EVENT && type != WATCHER_KEYBOARD_EVENT &&
           type != MOUSE_EVENT && type != FOCUS_EVENT;
}

int WorldManager::start() {
    m_deletions.clear();
    return Manager::start();
}

void WorldManager::stop() {
    // Works on a copy, because each destructor takes its object out of m_objects, and walking that
    // list itself would skip objects.
    const ObjectList everything = m_objects;
    for (int i = 0; i < everything.size(); ++i) {
        delete everything.at(i);
    }
    m_deletions.clear();
    Manager::stop();
}

void WorldManager::addObject(Object* object) {
    // Enters the grid only if the list took the object, so that both hold the same ones.
    if (m_objects.insert(object) == 0) {
        m_grid.add(object);
    }
}

int WorldManager::dropObject(Object* object) {
    if (m_objects.remove(object) != 0) {
        return -1;
    }
    m_grid.remove(object);
    return 0;
}

void WorldManager::queueDeletion(Object* object) {
    // An object queued twice, for example by two collisions in one step, would be deleted twice.
    if (!m_deletions.contains(object)) {
        m_deletions.insert(object);
    }
}

void WorldManager::update() {
    // Deletion comes before the moves, so that an object queued since the last update neither
    // moves nor stands in another's way.
    deleteQueuedObjects();
    // View objects move in a second pass, after the other objects have reached their places for
    // this step.
    moveObjects(false);
    moveObjects(true);
}

void WorldManager::deleteQueuedObjects() {
    // A destructor may queue further objects; re-reading the count deletes them in this same pass.
    for (int i = 0; i < m_deletions.size(); ++i) {
        delete m_deletions.at(i);
    }
    m_deletions.clear();
}

void WorldManager::moveObjects(bool viewObjects) {
    for (int i = 0; i < m_objects.size(); ++i) {
        Object* object = m_objects.at(i);
        if ((object->getType() == VIEW_OBJECT_TYPE) != viewObjects) {
            continue;
        }
        const Vector next = object->nextPosition();
        // An object that stays where it is starts no collision itself, but others that move into
        // it still report one.
        if (next != object->getPosition()) {
            tryMove(object, next);
        }
    }
}

ObjectList WorldManager::findCollisions(const Object* object, const Vector& where) const {
    const Box moverBox = worldBoxOf(object, where);
    // When the grid is off or cannot answer for this box, the full scan below gives the result.
    // The list filled here is shared and is overwritten by the next search, so it is turned into a
    // result at once.
    if (m_usingGrid && m_grid.findOverlapping(moverBox, object, &m_overlapping)) {
        return collisionsAmongOverlapping(object);
    }
    return scanForCollisions(object, moverBox);
}

ObjectList WorldManager::scanForCollisions(const Object* object, const Box& moverBox) const {
    ObjectList collisions;
    const int count = m_objects.size();
    for (int i = 0; i < count; ++i) {
        Object* other = m_objects.at(i);
        if (canCollideWith(object, other) && boxesOverlap(moverBox, worldBoxOf(other))) {
            collisions.insert(other);
        }
    }
    return collisions;
}

// The boxes are known to meet, so just the solidity is left to check.
ObjectList WorldManager::collisionsAmongOverlapping(const Object* object) const {
    ObjectList collisions;
    for (Object* other : m_overlapping) {
        if (canCollideWith(object, other)) {
            collisions.insert(other);
        }
    }
    return collisions;
}

void WorldManager::reportCollisions(Object* mover, const Vector& where, bool* refused) {
    // The collisions are a list of their own, so handlers that move objects or start further
    // searches do not disturb the loop.
    const ObjectList collisions = findCollisions(mover, where);
    if (collisions.size() == 0) {
        return;
    }
    // One event serves every collision of the move; only its second object changes.
    EventCollision collision(mover, nullptr, where);
    for (int i = 0; i < collisions.size(); ++i) {
        Object* other = collisions.at(i);
        collision.setSecond(other);
        mover->handleEvent(&collision);
        other->handleEvent(&collision);
        // Read after both handlers ran: they may have changed either solidity.
        if (other->getSolidity() == Solidity::SOLID && takesPartInCollisions(mover)) {
            *refused = true;
        }
    }
}

// Returns -1 and leaves the object in place if a solid one refuses the move; the collision
// handlers have run by then. An object that takes part in no collisions moves without a search.
int WorldManager::tryMove(Object* object, const Vector& where) {
    if (takesPartInCollisions(object)) {
        bool refused = false;
        reportCollisions(object, where, &refused);
        if (refused) {
            return -1;
        }
    }
    // Noted before the position changes, so that the event goes out on the move that leaves the
    // boundary and not again while the object travels on outside.
    const bool wasInside = boxesOverlap(worldBoxOf(object), m_boundary);
    object->setPosition(where);
    if (wasInside && !boxesOverlap(worldBoxOf(object), m_boundary)) {
        const EventOut out;
        object->handleEvent(&out);
        // The out handler sees the object at `where`; a position it set does not last.
        object->setPosition(where);
    }
    if (object == m_followed) {
        centreViewOn(object->getPosition());
    }
    return 0;
}

void WorldManager::setBoundary(const Box& boundary) {
    m_boundary = boundary;
    // The grid is laid out over the boundary, so it has to be fitted again whenever that changes.
    m_grid.fitTo(boundary);
}

void WorldManager::centreViewOn(const Vector& position) {
    const float width = m_view.getWidth();
    const float height = m_view.getHeight();
    // The corner lies half a view before the position: at 50 with a view of 80 it is 10, which
    // fits a boundary of 100 as it stands.
    const float x = clampViewCorner(position.getX() - width * 0.5f, width, m_boundary.getWidth());
    const float y = clampViewCorner(position.getY() - height * 0.5f, height, m_boundary.getHeight());
    m_view.setCorner(Vector(x, y));
}

int WorldManager::followObject(Object* object) {
    if (object == nullptr) {
        m_followed = nullptr;
        return 0;
    }
    // Refuses an object that is not in the world and keeps the one followed so far.
    if (!m_objects.contains(object)) {
        return -1;
    }
    m_followed = object;
    centreViewOn(object->getPosition());
    return 0;
}

// Called from the destructor of Object, so that tryMove does not go on comparing with an object
// that is gone; a later object at the same address would otherwise be followed.
void WorldManager::forgetFollowed(const Object* object) {
    if (m_followed == object) {
        m_followed = nullptr;
    }
}

} // namespace zn
