/*
 * Two-dimensional float arithmetic: set, normalize and scale change the vector in place, while the
 * + and - operators return a new one.
 */
#include "zn/Vector.h"

#include <cmath>

namespace zn {

void Vector::set(float x, float y) {
    m_x = x;
    m_y = y;
}

float Vector::getMagnitude() const {
    const float squared = m_x * m_x + m_y * m_y;
    return static_cast<float>(std::sqrt(static_cast<double>(squared)));
}

void Vector::normalize() {
    const float length = getMagnitude();
    // A zero vector stays as it is, which avoids dividing by zero.
    if (length > 0.0f) {
        m_x /= length;
        m_y /= length;
    }
}

void Vector::scale(float s) {
    m_x *= s;
    m_y *= s;
}

Vector Vector::operator+(const Vector& other) const {
    return Vector(m_x + other.m_x, m_y + other.m_y);
}

Vector Vector::operator-(const Vector& other) const {
    return Vector(m_x - other.m_x, m_y - other.m_y);
}

bool Vector::operator==(const Vector& other) const {
    // Compares exactly, with no tolerance, so results that differ by rounding are unequal.
    return m_x == other.m_x && m_y == other.m_y;
}

bool Vector::operator!=(const Vector& other) const {
    return !(*this == other);
}

} // namespace zn
