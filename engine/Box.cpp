/*
 * Tests boxes for overlap one axis at a time, and shifts an object's box from its own coordinates
 * into the world's.
 */
#include "Box.h"

#include "Object.h"

namespace zn {

namespace {

// Whether the closed intervals [aStart, aStart + aLength] and [bStart, bStart + bLength] meet.
bool intervalsOverlap(float aStart, float aLength, float bStart, float bLength) {
    const float aEnd = aStart + aLength;
    const float bEnd = bStart + bLength;
    // One interval's start must lie within the other: [0, 1] and [1, 2] meet through the second
    // test, as 1 <= 1.
    return (bStart <= aStart && aStart <= bEnd) || (aStart <= bStart && bStart <= aEnd);
}

} // namespace

bool boxesOverlap(const Box& a, const Box& b) {
    return intervalsOverlap(a.getCorner().getX(), a.getWidth(), b.getCorner().getX(), b.getWidth()) &&
           intervalsOverlap(a.getCorner().getY(), a.getHeight(), b.getCorner().getY(), b.getHeight());
}

Box worldBoxOf(const Object* object) {
    return worldBoxOf(object, object->getPosition());
}

Box worldBoxOf(const Object* object, const Vector& where) {
    // A local copy, so the object's own box stays relative.
    Box box = object->getBox();
    box.setCorner(box.getCorner() + where);
    return box;
}

} // namespace zn
