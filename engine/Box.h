#ifndef QL_BOX_H
#define QL_BOX_H

#include "Vector.h"

namespace ql {

/// An axis-aligned rectangle: top-left corner and extents to the right
/// (horizontal) and downwards (vertical), in cells. An object's box is
/// relative to its position; worldBox places it.
struct Box {
    /// Top-left corner, in cells.
    Vector corner;
    /// Extent to the right of the corner, in cells.
    float horizontal = 0.0f;
    /// Extent below the corner, in cells.
    float vertical = 0.0f;

    Box() = default;
    /// A box with its top-left corner and its extents, in cells.
    Box(const Vector& corner, float horizontal, float vertical)
        : corner(corner),
          horizontal(horizontal),
          vertical(vertical) {}
};

/// The box moved to a position: corner = box corner + position, same extents.
inline Box worldBox(const Box& box, const Vector& position) {
    return Box(box.corner + position, box.horizontal, box.vertical);
}

/// True when the two world boxes overlap. Edges are inclusive, so boxes that
/// only share an edge or a corner intersect. Any comparison with NaN is false.
/// Inline: a collision query calls it for every candidate.
inline bool boxesIntersect(const Box& a, const Box& b) {
    const float ax = a.corner.x, ay = a.corner.y, aw = a.horizontal, ah = a.vertical;
    const float bx = b.corner.x, by = b.corner.y, bw = b.horizontal, bh = b.vertical;
    // Applied literally, also for zero or negative extents.
    const bool horizontally = (bx <= ax && ax <= bx + bw) || (ax <= bx && bx <= ax + aw);
    const bool vertically = (by <= ay && ay <= by + bh) || (ay <= by && by <= ay + ah);
    return horizontally && vertically;
}

} // namespace ql

#endif
