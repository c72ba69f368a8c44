/*
 * Finds where a falling thing can start by moving its box up row by row from its own row. At each
 * row, a box of its size is tested against every solid object in the world except the one ignored.
 */
#include "RestingPlace.h"

#include "Box.h"
#include "Object.h"
#include "WorldManager.h"

namespace {

bool touchesSolid(const ql::Box& box, const ql::ObjectArray& objects, const ql::Object* ignore) {
    for (int i = 0; i < objects.getCount(); ++i) {
        const ql::Object* object = objects[i];
        if (object == ignore || object->getSolidity() != ql::SOLID) continue;
        if (ql::boxesIntersect(box, ql::worldBox(object->getBox(), object->getPosition()))) return true;
    }
    return false;
}

} // namespace

int RestingPlace::rowFor(const CellArea& box, const ql::Object* ignore) {
    const ql::ObjectArray objects = ql::WorldManager::getInstance().getAllObjects();
    // Scans from the box's own row toward row 0, so the nearest free row wins.
    for (int row = box.y; row >= 0; --row) {
        const ql::Box at(ql::Vector(static_cast<float>(box.x), static_cast<float>(row)),
                         static_cast<float>(box.width), static_cast<float>(box.height));
        if (!touchesSolid(at, objects, ignore)) return row;
    }
    return box.y;
}
