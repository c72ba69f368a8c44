#include "Box.h"

namespace ql {

Box worldBox(const Box& box, const Vector& position) {
    return Box(box.corner + position, box.horizontal, box.vertical);
}

bool boxesIntersect(const Box& a, const Box& b) {
    const float ax = a.corner.x, ay = a.corner.y, aw = a.horizontal, ah = a.vertical;
    const float bx = b.corner.x, by = b.corner.y, bw = b.horizontal, bh = b.vertical;
    // Applied literally, also for zero or negative extents.
    const bool horizontally = (bx <= ax && ax <= bx + bw) || (ax <= bx && bx <= ax + aw);
    const bool vertically = (by <= ay && ay <= by + bh) || (ay <= by && by <= ay + ah);
    return horizontally && vertically;
}

} // namespace ql
