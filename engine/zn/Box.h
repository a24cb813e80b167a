#pragma once

#include "Vector.h"

namespace zn {

class Object;

/// A rectangle: a top-left corner and the extents along x and y.
/// It covers x from corner.x to corner.x + width and y from corner.y to corner.y + height, ends included.
class Box {
public:
    /// The box at (0, 0) with both extents 0.
    Box() = default;
    /// The box with its top-left corner at `corner`, `width` cells wide and `height` cells high.
    Box(const Vector& corner, float width, float height)
        : m_corner(corner), m_width(width), m_height(height) {}

    /// The top-left corner.
    Vector getCorner() const { return m_corner; }
    /// Moves the box so that its top-left corner is at `corner`; the extents stay.
    void setCorner(const Vector& corner) { m_corner = corner; }
    /// The extent along x.
    float getWidth() const { return m_width; }
    /// Sets the extent along x.
    void setWidth(float width) { m_width = width; }
    /// The extent along y.
    float getHeight() const { return m_height; }
    /// Sets the extent along y.
    void setHeight(float height) { m_height = height; }

private:
    Vector m_corner;
    float m_width = 0.0f;
    float m_height = 0.0f;
};

/// Whether the closed intervals [aStart, aStart + aLength] and [bStart, bStart + bLength] meet.
inline bool intervalsOverlap(float aStart, float aLength, float bStart, float bLength) {
    const float aEnd = aStart + aLength;
    const float bEnd = bStart + bLength;
    // Every comparison is made, without branching: a collision query asks this of many boxes, and which
    // of them meet is hard to guess.
    return ((bStart <= aStart) & (aStart <= bEnd)) | ((aStart <= bStart) & (bStart <= aEnd));
}

/// Whether the two boxes share at least one point; touching edges and corners count. Inline, because
/// collision queries ask it for every nearby object.
inline bool boxesOverlap(const Box& a, const Box& b) {
    const Vector aCorner = a.getCorner();
    const Vector bCorner = b.getCorner();
    const bool across = intervalsOverlap(aCorner.getX(), a.getWidth(), bCorner.getX(), b.getWidth());
    const bool down = intervalsOverlap(aCorner.getY(), a.getHeight(), bCorner.getY(), b.getHeight());
    return across & down;
}

/// The object's box placed in the world at the object's position.
Box worldBoxOf(const Object* object);

/// The object's box placed in the world as if the object stood at `where`.
Box worldBoxOf(const Object* object, const Vector& where);

} // namespace zn
