#ifndef QL_WORLD_MANAGER_H
#define QL_WORLD_MANAGER_H

#include "Box.h"
#include "Manager.h"
#include "ObjectArray.h"

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace ql {

class BroadPhase;
class Event;
class Object;

/// How collisionsAt searches: SCAN tests every object in the list, GRID asks
/// the broad phase (the default; same results, in the same order), VERIFY
/// does both, counts every difference and returns the grid's result (so a
/// run in VERIFY mode can also be compared with one in SCAN mode).
enum class CollisionSearch { SCAN, GRID, VERIFY };

/// Holds every object in the world, moves them with collision detection and
/// delivers events. Objects enter and leave the lists in their own
/// constructor and destructor; the world deletes, at shutDown, only the
/// objects it owns (Object::isOwnedByWorld).
class WorldManager : public Manager {
public:
    /// The one world, made on first use and destroyed at exit.
    static WorldManager& getInstance();
    ~WorldManager() override;

    /// Empties both lists and sizes boundary and view from the display grid.
    int startUp() override;
    /// Destroys every object the world owns and takes the others out of its
    /// list (they belong to someone else: deleting them would free memory
    /// new never gave); both lists are then empty.
    void shutDown() override;
    /// Destroys the queued objects and then every object the world owns,
    /// also those a destructor queues on the way; the objects owned elsewhere
    /// stay, in their order.
    void deleteOwnedObjects();
    /// How many times startUp or shutDown has emptied the lists: whoever keeps
    /// objects the world does not own (the game's level sequence) sees from it
    /// that they have left the world.
    int getResetCount() const { return resetCount; }

    /// Appends to the world's list unless it is full. Called by Object only.
    void insertObject(Object* object);
    /// -1 when the object is not in the world, else 0 (order kept).
    int removeObject(Object* object);
    /// A copy of the world's list.
    ObjectArray getAllObjects() const { return objects; }
    /// The live list, for the frame loop's passes (walk it by index and read
    /// the count again at every step).
    const ObjectArray& liveObjects() const { return objects; }
    /// Whether the list holds the object; at once for one that never got in.
    bool isInWorld(const Object* object) const;

    /// Queues an object for destruction at the end of the frame. Queuing it
    /// twice keeps one entry and returns 0; -1 when the queue is full or the
    /// world does not own the object (nothing is queued then).
    int queueDelete(Object* object);
    /// Destroys every queued object, also those queued by a destructor during
    /// the pass, then empties the queue.
    void deleteQueued();
    /// The objects queued for deletion at the end of this frame.
    const ObjectArray& pendingDeletions() const { return deletions; }

    /// Hands the event to every object of a copy of the list, in order.
    /// Returns the number of objects called.
    int broadcast(const Event& event);

    /// The SOLID and SOFT objects, other than the object itself, that its box
    /// would meet if it stood at where, in world order.
    ObjectArray collisionsAt(const Object* object, const Vector& where) const;

    /// Chooses how collisionsAt searches (results never depend on it). The
    /// environment variable QUILLON_COLLISIONS (scan, grid or verify), when
    /// set, chooses it again at every startUp.
    void setCollisionSearch(CollisionSearch search);
    /// How collisionsAt searches now.
    CollisionSearch getCollisionSearch() const { return search; }
    /// Searches in VERIFY mode whose two answers differed (each also logged)
    /// since the last setCollisionSearch.
    long long getSearchMismatches() const { return searchMismatches; }
    /// Searches made both ways in VERIFY mode since the last setCollisionSearch.
    long long getSearchesCompared() const { return searchesCompared; }
    /// The object's position or box changed. Called by Object only.
    void objectPlaced(const Object* object);

    /// Moves the object to where unless a SOLID object stops a SOLID mover.
    /// Both parties of every collision get an EventCollision, mover first; a
    /// mover left outside the boundary gets an EventOut. 0 moved, -1 stopped.
    /// where is a copy: handlers that move the object whose position was
    /// passed do not change the target.
    int moveObject(Object* object, Vector where);

    /// The world's extent in cells (the grid, from startUp): leaving it sends EventOut.
    const Box& getBoundary() const { return boundary; }
    /// The part of the world drawn, in cells: objects whose box meets it are drawn.
    const Box& getView() const { return view; }

    /// Counters of moveObject calls, for tests and measurements only (they
    /// change nothing): calls nested right now (0 outside any move), the
    /// deepest nesting and the number of calls since resetMoveCounters.
    int getMoveDepth() const { return moveDepth; }
    /// The deepest nesting of moveObject since resetMoveCounters.
    int getDeepestMove() const { return deepestMove; }
    /// moveObject calls since resetMoveCounters.
    long long getMoveCalls() const { return moveCalls; }
    /// Starts counting the deepest nesting and the calls afresh.
    void resetMoveCounters() {
        deepestMove = moveDepth;
        moveCalls = 0;
    }

private:
    WorldManager();
    /// Appends to result what a scan of the whole list finds.
    void scanCollisions(const Object* object, const Box& moved, ObjectArray& result) const;
    void rebuildBroadPhase();

    ObjectArray objects;
    ObjectArray deletions;
    /// The entries of deletions, so that queueing stays constant-time when a
    /// whole level of thousands of objects is queued at once.
    std::unordered_set<const Object*> queued;
    Box boundary;
    Box view;
    int resetCount = 0;
    int moveDepth = 0;
    int deepestMove = 0;
    long long moveCalls = 0;
    // The grid only narrows the search, so a const query may update its
    // scratch (through the pointer). Held by pointer: the header is not installed.
    std::unique_ptr<BroadPhase> broadPhase;
    CollisionSearch search = CollisionSearch::GRID;
    std::uint64_t nextOrder = 0;
    mutable long long searchMismatches = 0;
    mutable long long searchesCompared = 0;
};

} // namespace ql

#endif
