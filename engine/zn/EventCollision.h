#pragma once

#include "Event.h"
#include "Vector.h"

namespace zn {

class Object;

/// The type name of collision events.
const char* const COLLISION_EVENT = "zn::collision";

/// Given to both objects when a moving object would overlap another: the first object is the mover,
/// the second the object in its way, and the position is where the mover was going.
class EventCollision : public Event {
public:
    /// A collision of the mover `first` with `second`, the mover going to `position`.
    EventCollision(Object* first, Object* second, const Vector& position)
        : m_position(position), m_first(first), m_second(second) {
        setType(COLLISION_EVENT);
    }

    /// The object that was moving.
    Object* getFirst() const { return m_first; }
    /// Sets the object that was moving.
    void setFirst(Object* first) { m_first = first; }
    /// The object in the mover's way.
    Object* getSecond() const { return m_second; }
    /// Sets the object in the mover's way.
    void setSecond(Object* second) { m_second = second; }
    /// Where the mover was going (not where it stands).
    Vector getPosition() const { return m_position; }
    /// Sets where the mover was going.
    void setPosition(const Vector& position) { m_position = position; }

private:
    Vector m_position;
    Object* m_first;
    Object* m_second;
};

} // namespace zn
