#ifndef QL_BROAD_PHASE_H
#define QL_BROAD_PHASE_H

#include "Box.h"
#include "ObjectArray.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ql {

class Object;

/// A uniform grid of 4 x 4 cells over the world that answers "which objects
/// might this box meet" without visiting every object. It only narrows the
/// search: collisions finds exactly what a scan of the whole list finds, in
/// list order, because every candidate is tested by boxesIntersect itself.
///
/// Why it never misses: boxesIntersect is true only when the two closed
/// intervals [x, x + w] (the very floats it compares) share a point on each
/// axis, and the cell of a point is a non-decreasing function of it (cells
/// past the grid's edge are clamped to the edge cells), so both boxes cover
/// that point's cell. Boxes whose floats are NaN or infinite, whose extents
/// are negative, or that span too many cells stay on a list every query scans.
class BroadPhase {
public:
    BroadPhase();

    /// Forgets every object.
    void clear();
    /// An object entered the world's list at its end, order being larger than
    /// every earlier one's. An object entered twice makes the grid unusable
    /// until the extra entries leave again (see isUsable).
    void add(Object* object, std::uint64_t order);
    /// The object's first entry in the world's list left it.
    void remove(const Object* object);
    /// The object's position or box changed; objects not in the world are
    /// ignored.
    void place(const Object* object);
    /// False while some object is in the world's list more than once: the
    /// grid keeps one entry per object, so the caller scans the list then.
    bool isUsable() const { return duplicates == 0; }

    /// Appends to result the SOLID and SOFT objects, other than object, whose
    /// current world box meets moved, in world-list order, up to the result's
    /// capacity. Returns false, appending nothing, when moved cannot be
    /// placed in the grid (the caller scans the whole list then).
    bool collisions(const Object* object, const Box& moved, ObjectArray& result);

    /// Objects tracked, and those on the always-scanned list (for tests).
    int getTrackedCount() const { return static_cast<int>(slotOf.size()); }
    int getUnplacedCount() const { return static_cast<int>(unplaced.size()); }

private:
    struct Span {
        int left = 0, top = 0, right = -1, bottom = -1;
        bool placed = false;
    };
    struct Slot {
        Object* object = nullptr;
        std::uint64_t order = 0;
        int copies = 0;
        /// The object's world box as of its last placing: every change of
        /// position or box places it again, so queries need not recompute it.
        Box box;
        Span span;
        unsigned stamp = 0;
    };

    static Span spanOf(const Box& box);
    void enter(int slot);
    void leave(int slot);

    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    std::unordered_map<const Object*, int> slotOf;
    std::vector<std::vector<int>> cells;
    std::vector<int> unplaced;
    /// A query's finds, with their place in the world's list to sort them by.
    struct Candidate {
        std::uint64_t order;
        Object* object;
    };
    std::vector<Candidate> candidates;
    unsigned queryStamp = 0;
    int duplicates = 0;
};

} // namespace ql

#endif
