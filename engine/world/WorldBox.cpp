/*
 * Shifts an object's box, which is relative to its position, to a place in the world.
 */
#include "zn/Box.h"

#include "zn/Object.h"

namespace zn {

Box worldBoxOf(const Object* object) {
    return worldBoxOf(object, object->getPosition());
}

Box worldBoxOf(const Object* object, const Vector& where) {
    Box box = object->getBox();
    box.setCorner(box.getCorner() + where);
    return box;
}

} // namespace zn
