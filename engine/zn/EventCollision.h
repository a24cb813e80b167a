#pragma once

#include "Event.h"
#include "Vector.h"

namespace zn {

class Object;

const char* const COLLISION_EVENT = "zn::collision";

/// Given to both objects when a moving object would overlap another: the first object is the mover,
/// the second the object in its way, and the position is where the mover was going.
class EventCollision : public Event {
public:
    EventCollision(Object* first, Object* second, const Vector& position)
        : m_position(position), m_first(first), m_second(second) {
        setType(COLLISION_EVENT);
    }

    Object* getFirst() const { return m_first; }
    void setFirst(Object* first) { m_first = first; }
    Object* getSecond() const { return m_second; }
    void setSecond(Object* second) { m_second = second; }
    Vector getPosition() const { return m_position; }
    void setPosition(const Vector& position) { m_position = position; }

private:
    Vector m_position;
    Object* m_first;
    Object* m_second;
};

} // namespace zn
