#include "ObjectArray.h"

namespace ql {

ObjectArray::ObjectArray() : count(0) {
    for (Object*& item : items) item = nullptr;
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
