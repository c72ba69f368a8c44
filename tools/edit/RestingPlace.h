#ifndef RESTING_PLACE_H
#define RESTING_PLACE_H

#include "RecordShape.h"

namespace ql {
class Object;
}

/// Where a falling thing (the player, a cube, a two-way enemy) placed at a
/// cell can start. Touching counts as colliding, so one placed on the row
/// right above a floor, or inside a wall, would be stuck there at once.
/// Judged against the solid objects in the world as the editor's view
/// loaded the level (their real boxes), without the thing itself.
class RestingPlace {
public:
    /// The nearest row at or above box's own where a box of its size
    /// touches nothing solid but `ignore`; the box's own row when no row up
    /// to the top is free (the lint then says why it is stuck).
    static int rowFor(const CellArea& box, const ql::Object* ignore);
};

#endif
