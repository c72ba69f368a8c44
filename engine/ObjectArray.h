#ifndef QL_OBJECT_ARRAY_H
#define QL_OBJECT_ARRAY_H

namespace ql {

class Object;

/// Capacity of every object list: the world, its deletions, a collision
/// result, a level's objects.
constexpr int MAX_OBJECTS = 5000;

/// A fixed-capacity list of object pointers. A plain value: copying it copies
/// the count and the entries (only the used slots are ever read, so only they
/// are copied), and it owns none of the objects it points to.
/// Entries keep their insertion order; removal closes the gap by moving the
/// shorter side, so emptying a list from its front (the world deleting a
/// level's objects in the order they came) moves nothing.
class ObjectArray {
public:
    /// An empty list.
    ObjectArray();
    /// A copy of the count and the used entries (the objects are not copied).
    ObjectArray(const ObjectArray& other);
    /// Copies the count and the used entries (the objects are not copied).
    ObjectArray& operator=(const ObjectArray& other);

    /// Appends the pointer (duplicates allowed). -1 when full, else 0.
    /// Inline: collision queries append every object they find.
    int insert(Object* object) {
        if (count == MAX_OBJECTS) return -1;
        if (first + count == MAX_OBJECTS) slideToFront();
        items[first + count++] = object;
        return 0;
    }
    /// Removes the first entry equal to the pointer, keeping the order of the
    /// others. -1 when it is not there, else 0.
    int remove(Object* object);
    /// True when the pointer is one of the entries.
    bool contains(const Object* object) const;
    /// Forgets every entry (the objects stay as they are).
    void clear() { first = count = 0; }
    /// True without entries.
    bool isEmpty() const { return count == 0; }
    /// True at MAX_OBJECTS entries: insert then fails.
    bool isFull() const { return count == MAX_OBJECTS; }
    /// Number of entries.
    int getCount() const { return count; }
    /// Entry at index, 0 <= index < getCount().
    Object* operator[](int index) const { return items[first + index]; }

private:
    /// Removals from the front left room only there: moves the entries down.
    void slideToFront();

    /// The entries are items[first] .. items[first + count - 1].
    int first;
    int count;
    Object* items[MAX_OBJECTS];
};

} // namespace ql

#endif
