#include "ObjectArray.h"

#include <algorithm>

namespace ql {

// Slots at or past count are never read, so they are left as they are.
ObjectArray::ObjectArray() : count(0) {}

ObjectArray::ObjectArray(const ObjectArray& other) : count(other.count) {
    std::copy(other.items, other.items + other.count, items);
}

ObjectArray& ObjectArray::operator=(const ObjectArray& other) {
    if (this != &other) {
        count = other.count;
        std::copy(other.items, other.items + other.count, items);
    }
    return *this;
}

int ObjectArray::insert(Object* object) {
    if (count == MAX_OBJECTS) return -1;
    items[count++] = object;
    return 0;
}

int ObjectArray::remove(Object* object) {
    for (int i = 0; i < count; ++i) {
        if (items[i] != object) continue;
        for (int j = i; j + 1 < count; ++j) items[j] = items[j + 1];
        items[--count] = nullptr;
        return 0;
    }
    return -1;
}

bool ObjectArray::contains(const Object* object) const {
    for (int i = 0; i < count; ++i)
        if (items[i] == object) return true;
    return false;
}

} // namespace ql
