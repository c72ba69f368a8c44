#ifndef QL_VECTOR_H
#define QL_VECTOR_H

namespace ql {

/// A point or a displacement in character cells: x is the column from the
/// left, y the row from the top. Single-precision on purpose: the game's
/// physics figures (jump height, slide distances) are those of 32-bit floats.
struct Vector {
    float x = 0.0f;
    float y = 0.0f;

    Vector() = default;
    Vector(float x, float y) : x(x), y(y) {}

    Vector operator+(const Vector& other) const { return Vector(x + other.x, y + other.y); }
    Vector operator*(float factor) const { return Vector(x * factor, y * factor); }
    bool operator==(const Vector& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Vector& other) const { return !(*this == other); }

    /// Square root of x² + y².
    float length() const;
};

} // namespace ql

#endif
