/*
 * Keeps the world's object list, a deletion queue mirrored by a hash set, and a broad-phase grid
 * that follows the list except in SCAN mode. moveObject asks collisionsAt what a move would meet,
 * sends each pair an EventCollision, then places the mover or refuses. startUp and shutDown empty
 * every structure and bump resetCount, so holders of objects the world does not own can tell those
 * objects have left.
 */
#include "WorldManager.h"

#include "BroadPhase.h"
#include "DisplayManager.h"
#include "EngineEvents.h"
#include "LogManager.h"
#include "Object.h"

#include <cstdlib>
#include <cstring>

namespace ql {

WorldManager& WorldManager::getInstance() {
    static WorldManager instance;
    return instance;
}

WorldManager::WorldManager() : broadPhase(std::make_unique<BroadPhase>()) {}

WorldManager::~WorldManager() = default;

int WorldManager::startUp() {
    objects.clear();
    deletions.clear();
    queued.clear();
    broadPhase->clear();
    // Unrecognised values leave the mode as it was. The mode is set directly because the list and
    // grid were just emptied, so there is nothing to rebuild.
    if (const char* chosen = std::getenv("QUILLON_COLLISIONS")) {
        if (std::strcmp(chosen, "scan") == 0) search = CollisionSearch::SCAN;
        if (std::strcmp(chosen, "grid") == 0) search = CollisionSearch::GRID;
        if (std::strcmp(chosen, "verify") == 0) search = CollisionSearch::VERIFY;
    }
    const DisplayManager& display = DisplayManager::getInstance();
    // An 80 by 24 display grid gives a boundary from (0, 0), 80 cells wide and 24 high; the view
    // starts equal to it.
    boundary =
        Box(Vector(0, 0), static_cast<float>(display.getColumns()), static_cast<float>(display.getRows()));
    view = boundary;
    ++resetCount;
    started = true;
    return 0;
}

void WorldManager::shutDown() {
    deleteOwnedObjects();
    // The objects left are owned elsewhere. With their entry counts at zero, isInWorld reports
    // them out, and a later removeObject returns -1 without searching.
    for (int i = 0; i < objects.getCount(); ++i) objects[i]->worldEntries = 0;
    objects.clear();
    deletions.clear();
    queued.clear();
    broadPhase->clear();
    ++resetCount;
    started = false;
}

void WorldManager::deleteOwnedObjects() {
    deleteQueued();
    // Through the queue: a destructor that queues another object (a gun its
    // bullets) then meets that object's entry instead of deleting it twice.
    const ObjectArray all = objects;
    for (int i = 0; i < all.getCount(); ++i)
        if (all[i]->isOwnedByWorld()) queueDelete(all[i]);
    deleteQueued();
}

void WorldManager::insertObject(Object* object) {
    // A full list refuses the object: its entry count stays 0 and the grid never hears of it. Each
    // accepted object gets an order number above all earlier ones.
    if (objects.insert(object) != 0) return;
    ++object->worldEntries;
    ++nextOrder;
    if (search != CollisionSearch::SCAN) broadPhase->add(object, nextOrder);
}

int WorldManager::removeObject(Object* object) {
    // Objects that never entered the world (it was full) leave at once.
    if (object->worldEntries == 0 || objects.remove(object) != 0) return -1;
    --object->worldEntries;
    if (search != CollisionSearch::SCAN) broadPhase->remove(object);
    return 0;
}

bool WorldManager::isInWorld(const Object* object) const {
    return object->worldEntries > 0 && objects.contains(object);
}

void WorldManager::objectPlaced(const Object* object) {
    if (search != CollisionSearch::SCAN) broadPhase->place(object);
}

void WorldManager::setCollisionSearch(CollisionSearch chosen) {
    // The scan keeps no grid, so one is built from the list when needed.
    if (search == CollisionSearch::SCAN && chosen != CollisionSearch::SCAN) rebuildBroadPhase();
    search = chosen;
    searchMismatches = 0;
    searchesCompared = 0;
}

void WorldManager::rebuildBroadPhase() {
    broadPhase->clear();
    for (int i = 0; i < objects.getCount(); ++i) broadPhase->add(objects[i], ++nextOrder);
}

int WorldManager::queueDelete(Object* object) {
    if (object && !object->isOwnedByWorld()) return -1;
    // The set answers duplicates in constant time. If the list refuses the object, the set is left
    // untouched, so the two stay in step.
    if (queued.count(object) != 0) return 0;
    if (deletions.insert(object) != 0) return -1;
    queued.insert(object);
    return 0;
}

void WorldManager::deleteQueued() {
    // The count is read again at each step, so objects queued by a destructor during this pass are
    // deleted in the same pass.
    for (int i = 0; i < deletions.getCount(); ++i) {
        Object* doomed = deletions[i];
        if (doomed) delete doomed;
    }
    deletions.clear();
    queued.clear();
}

int WorldManager::broadcast(const Event& event) {
    // Handlers may add or remove objects, so the loop walks a copy; objects created during the
    // broadcast miss this event.
    const ObjectArray receivers = objects;
    for (int i = 0; i < receivers.getCount(); ++i) receivers[i]->eventHandler(&event);
    return receivers.getCount();
}

ObjectArray WorldManager::collisionsAt(const Object* object, const Vector& where) const {
    const Box moved = worldBox(object->getBox(), where);
    // One result returned from every path, so it is built in the caller's
    // place: a copy of the list would be made on every move.
    ObjectArray found;
    // The grid may decline, by being unusable or by collisions returning false; the scan then
    // answers, whatever the mode.
    const bool gridAnswered =
        search != CollisionSearch::SCAN && broadPhase->isUsable() && broadPhase->collisions(object, moved, found);
    if (!gridAnswered) {
        scanCollisions(object, moved, found);
        return found;
    }
    if (search == CollisionSearch::GRID) return found;

    ObjectArray scanned;
    scanCollisions(object, moved, scanned);
    ++searchesCompared;
    bool same = found.getCount() == scanned.getCount();
    // Order counts too: the same objects in a different order are a mismatch.
    for (int i = 0; same && i < scanned.getCount(); ++i) same = found[i] == scanned[i];
    if (!same) {
        ++searchMismatches;
        LogManager::getInstance().writeLog(
            "WorldManager: the grid found %d objects where the scan found %d (mover at %g, %g)",
            found.getCount(), scanned.getCount(), static_cast<double>(where.x), static_cast<double>(where.y));
    }
    return found;
}

void WorldManager::scanCollisions(const Object* object, const Box& moved, ObjectArray& result) const {
    const int count = objects.getCount();
    for (int i = 0; i < count; ++i) {
        const Object* other = objects[i];
        if (other == object) continue;
        if (other->getSolidity() == GHOST) continue;
        if (boxesIntersect(moved, worldBox(other->getBox(), other->getPosition())))
            result.insert(const_cast<Object*>(other));
    }
}

int WorldManager::moveObject(Object* object, Vector where) {
    // Counts the nesting on every way out; handlers re-enter this function.
    struct DepthCount {
        int& depth;
        explicit DepthCount(int& depth) : depth(depth) { ++depth; }
        // Runs on both returns, so moveDepth is back to 0 once the outermost move ends.
        ~DepthCount() { --depth; }
    } nesting(moveDepth);
    if (moveDepth > deepestMove) deepestMove = moveDepth;
    ++moveCalls;

    // A GHOST mover is placed without any collision test or event.
    if (object->getSolidity() != GHOST) {
        const ObjectArray met = collisionsAt(object, where);
        bool allowed = true;
        for (int i = 0; i < met.getCount(); ++i) {
            Object* other = met[i];
            const EventCollision collision(where, object, other);
            object->eventHandler(&collision);
            other->eventHandler(&collision);
            // Handlers may change solidities, so read them only now.
            if (object->getSolidity() == SOLID && other->getSolidity() == SOLID) allowed = false;
        }
        // Every met object still gets its event before the verdict. A SOLID mover meeting a SOFT
        // coin and a SOLID wall is stopped, yet the coin hears the collision.
        if (!allowed) return -1;
    }

    object->setPosition(where);

    // The test uses the position alone, not the box: with a boundary 80 wide, x = 80 is inside and
    // 80.5 outside. The move is kept either way.
    const bool outside =
        where.x < 0 || where.x > boundary.horizontal || where.y < 0 || where.y > boundary.vertical;
    if (outside) {
        const EventOut out;
        object->eventHandler(&out);
    }
    return 0;
}

} // namespace ql
