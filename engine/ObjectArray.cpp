#include "ObjectArray.h"

#include <algorithm>

namespace ql {

// Slots outside the used range are never read, so they are left as they are.
ObjectArray::ObjectArray() : first(0), count(0) {}

// A copy starts at the front of its own storage.
ObjectArray::ObjectArray(const ObjectArray& other) : first(0), count(other.count) {
    std::copy(other.items + other.first, other.items + other.first + other.count, items);
}

ObjectArray& ObjectArray::operator=(const ObjectArray& other) {
    if (this != &other) {
        std::copy(other.items + other.first, other.items + other.first + other.count, items);
        first = 0;
        count = other.count;
    }
    return *this;
}

void ObjectArray::slideToFront() {
    std::copy(items + first, items + first + count, items);
    first = 0;
}

int ObjectArray::remove(Object* object) {
    Object** const begin = items + first;
    Object** const end = begin + count;
    Object** const found = std::find(begin, end, object);
    if (found == end) return -1;
    if (found - begin < end - found) {
        std::copy_backward(begin, found, found + 1);
        ++first;
    } else {
        std::copy(found + 1, end, found);
    }
    if (--count == 0) first = 0;
    return 0;
}

bool ObjectArray::contains(const Object* object) const {
    const Object* const* begin = items + first;
    return std::find(begin, begin + count, object) != begin + count;
}

} // namespace ql
