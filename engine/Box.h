#pragma once

#include "Vector.h"

namespace zn {

class Object;

// A rectangle: a top-left corner and the extents along x and y.
// It covers x from corner.x to corner.x + width and y from corner.y to corner.y + height, ends included.
class Box {
public:
    // The box at (0, 0) with both extents 0.
    Box() = default;
    Box(const Vector& corner, float width, float height)
        : m_corner(corner), m_width(width), m_height(height) {}

    Vector getCorner() const { return m_corner; }
    void setCorner(const Vector& corner) { m_corner = corner; }
    float getWidth() const { return m_width; }
    void setWidth(float width) { m_width = width; }
    float getHeight() const { return m_height; }
    void setHeight(float height) { m_height = height; }

private:
    Vector m_corner;
    float m_width = 0.0f;
    float m_height = 0.0f;
};

// Whether the two boxes share at least one point; touching edges and corners count.
bool boxesOverlap(const Box& a, const Box& b);

// The object's box placed in the world at the object's position.
Box worldBoxOf(const Object* object);

// The object's box placed in the world as if the object stood at `where`.
Box worldBoxOf(const Object* object, const Vector& where);

} // namespace zn
