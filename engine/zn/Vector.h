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

    /// The x component: cells to the right.
    float getX() const { return m_x; }
    /// Sets the x component.
    void setX(float x) { m_x = x; }
    /// The y component: cells downward.
    float getY() const { return m_y; }
    /// Sets the y component.
    void setY(float y) { m_y = y; }
    /// Sets both components.
    void set(float x, float y);

    /// The length: `x * x + y * y` in single precision, its root taken in double precision.
    float getMagnitude() const;
    /// Scales the vector to length 1; a vector of length 0 stays as it is.
    void normalize();
    /// Multiplies both components by s.
    void scale(float s);

    /// The sum, component by component.
    Vector operator+(const Vector& other) const;
    /// The difference, component by component.
    Vector operator-(const Vector& other) const;
    /// Exact comparison of both components, without tolerance.
    bool operator==(const Vector& other) const;
    /// Whether either component differs at all.
    bool operator!=(const Vector& other) const;

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
};

} // namespace zn
