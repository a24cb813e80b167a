#pragma once

namespace zn {

/// A point, direction or velocity in the world's plane, in character cells.
/// x grows to the right and y grows downward.
class Vector {
public:
    /// The vector (0, 0).
    Vector() = default;
    /// The vector (x, y).
    Vector(float x, float y) : m_x(x), m_y(y) {}

    float getX() const { return m_x; }
    void setX(float x) { m_x = x; }
    float getY() const { return m_y; }
    void setY(float y) { m_y = y; }
    void set(float x, float y);

    /// The length: x*x + y*y in single precision, its root taken in double precision.
    float getMagnitude() const;
    /// Scales the vector to length 1; a vector of length 0 stays as it is.
    void normalize();
    /// Multiplies both components by s.
    void scale(float s);

    Vector operator+(const Vector& other) const;
    Vector operator-(const Vector& other) const;
    /// Exact comparison of both components, without tolerance.
    bool operator==(const Vector& other) const;
    bool operator!=(const Vector& other) const;

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
};

} // namespace zn
