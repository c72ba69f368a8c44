#ifndef QL_VECTOR_H
#define QL_VECTOR_H

namespace ql {

/// A point or a displacement in character cells: x is the column from the
/// left, y the row from the top. Single-precision on purpose: the game's
/// physics figures (jump height, slide distances) are those of 32-bit floats.
struct Vector {
    /// The column, from the left.
    float x = 0.0f;
    /// The row, from the top.
    float y = 0.0f;

    Vector() = default;
    /// The point (x, y).
    Vector(float x, float y) : x(x), y(y) {}

    /// Component by component sum (a position plus a displacement).
    Vector operator+(const Vector& other) const { return Vector(x + other.x, y + other.y); }
    /// Both components times factor (a direction times a speed).
    Vector operator*(float factor) const { return Vector(x * factor, y * factor); }
    /// Exact equality of both components; a NaN equals nothing.
    bool operator==(const Vector& other) const { return x == other.x && y == other.y; }
    /// Not equal: some component differs, or is a NaN.
    bool operator!=(const Vector& other) const { return !(*this == other); }

    /// Square root of x² + y².
    float length() const;
};

} // namespace ql

#endif
