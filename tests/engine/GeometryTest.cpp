/*
 * Checks the geometry helpers and ql::ObjectArray. boxesIntersect runs over a named table in both
 * argument orders, so the rule must be symmetric. worldBox and Vector arithmetic get single worked
 * examples. The ObjectArray tests store fake pointers, made from integers and never dereferenced.
 * They probe capacity, ordered removal, duplicates and value copies. The last test replays long
 * runs of removals and refills against a std::vector model.
 */
#include "Box.h"
#include "Object.h"
#include "ObjectArray.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using ql::Box;
using ql::Vector;

namespace {

struct IntersectCase {
    const char* name;
    Box a;
    Box b;
    bool expected;
};

// Any comparison with NaN is false, and the NaN rows expect no intersection.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// A box one cell wide and high, with its corner at (x, y).
Box unitAt(float x, float y) {
    return Box(Vector(x, y), 1, 1);
}

void PrintTo(const IntersectCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxesIntersect : public ::testing::TestWithParam<IntersectCase> {};

TEST_P(BoxesIntersect, FollowsTheInclusiveRule) {
    const IntersectCase& c = GetParam();
    EXPECT_EQ(ql::boxesIntersect(c.a, c.b), c.expected) << c.name;
    EXPECT_EQ(ql::boxesIntersect(c.b, c.a), c.expected) << c.name << " (swapped)";
}

// The rule is inclusive: boxes that share only an edge or a corner intersect, while any gap, even
// half a cell, separates them.
INSTANTIATE_TEST_SUITE_P(
    Table, BoxesIntersect,
    ::testing::Values(
        IntersectCase{"shared vertical edge", unitAt(0, 0), unitAt(1, 0), true},
        IntersectCase{"gap of half a cell", unitAt(0, 0), unitAt(1.5f, 0), false},
        IntersectCase{"neighbours in a row", unitAt(3, 5), unitAt(4, 5), true},
        IntersectCase{"shared corner only", unitAt(3, 5), unitAt(4, 6), true},
        IntersectCase{"two cells apart", unitAt(3, 5), unitAt(5, 5), false},
        IntersectCase{"cell at the world's far corner", unitAt(80, 23), Box(Vector(0, 0), 80, 24), true},
        IntersectCase{"just beyond the world", unitAt(80.5f, 23), Box(Vector(0, 0), 80, 24), false},
        IntersectCase{"box inside a wider one", Box(Vector(0, 0), 3, 1), unitAt(1, 0), true},
        IntersectCase{"zero extents on the same point", Box(Vector(2, 2), 0, 0), Box(Vector(2, 2), 0, 0),
                      true},
        IntersectCase{"half-high wall below a touching box", Box(Vector(0, 22), 80, 0.5f), unitAt(5, 21),
                      true},
        IntersectCase{"NaN corner", unitAt(NaN, 0), unitAt(0, 0), false},
        IntersectCase{"NaN extent", Box(Vector(0, 0), NaN, 1), unitAt(0.5f, 0), false}),
    [](const ::testing::TestParamInfo<IntersectCase>& info) {
        // gtest test names allow only letters, digits and underscores, so every other character of
        // the row name becomes '_'.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(WorldBox, PlacesTheCornerAtThePosition) {
    // The position is added to the box's corner and the extents are kept: (0.5, -1) + (10, 4) =
    // (10.5, 3).
    const Box placed = ql::worldBox(Box(Vector(0.5f, -1), 2, 3), Vector(10, 4));
    EXPECT_EQ(placed.corner, Vector(10.5f, 3));
    EXPECT_EQ(placed.horizontal, 2);
    EXPECT_EQ(placed.vertical, 3);
}

TEST(VectorMaths, LengthSumAndScale) {
    // sqrt(9 + 16) = 5; EXPECT_FLOAT_EQ allows for rounding in the square root.
    EXPECT_FLOAT_EQ(Vector(3, 4).length(), 5);
    EXPECT_EQ(Vector(1, 2) + Vector(3, -4), Vector(4, -2));
    EXPECT_EQ(Vector(1, -2) * 0.5f, Vector(0.5f, -1));
}

// Fake pointers: the array only stores them.
ql::Object* fake(int i) {
    // Addresses 16 bytes apart from 0x1000, so distinct values of i give distinct pointers,
    // negative i included.
    return reinterpret_cast<ql::Object*>(static_cast<intptr_t>(0x1000 + 16 * i));
}

TEST(ObjectArray, InsertIntoAFullArrayFailsAndChangesNothing) {
    ql::ObjectArray array;
    // Exactly MAX_OBJECTS inserts succeed, each returning 0.
    for (int i = 0; i < ql::MAX_OBJECTS; ++i) ASSERT_EQ(array.insert(fake(i)), 0);
    EXPECT_TRUE(array.isFull());
    // The rejected insert returns -1 and leaves the count and the last entry as they were.
    EXPECT_EQ(array.insert(fake(-1)), -1);
    EXPECT_EQ(array.getCount(), ql::MAX_OBJECTS);
    EXPECT_EQ(array[ql::MAX_OBJECTS - 1], fake(ql::MAX_OBJECTS - 1));
}

TEST(ObjectArray, RemovalKeepsOrderAndReportsMissingEntries) {
    ql::ObjectArray array;
    array.insert(fake(1));
    array.insert(fake(2));
    array.insert(fake(3));
    // An absent pointer gives -1; removing a present one returns 0 and closes the gap, keeping the
    // remaining entries in order.
    EXPECT_EQ(array.remove(fake(9)), -1);
    EXPECT_EQ(array.remove(fake(2)), 0);
    ASSERT_EQ(array.getCount(), 2);
    EXPECT_EQ(array[0], fake(1));
    EXPECT_EQ(array[1], fake(3));
    EXPECT_EQ(array.remove(fake(1)), 0);
    EXPECT_EQ(array.remove(fake(3)), 0);
    EXPECT_TRUE(array.isEmpty());
}

TEST(ObjectArray, RemovesOnlyTheFirstOfDuplicates) {
    ql::ObjectArray array;
    array.insert(fake(1));
    array.insert(fake(2));
    array.insert(fake(1));
    // Only the first fake(1) goes; the later duplicate stays and is now at index 1.
    EXPECT_EQ(array.remove(fake(1)), 0);
    ASSERT_EQ(array.getCount(), 2);
    EXPECT_EQ(array[0], fake(2));
    EXPECT_EQ(array[1], fake(1));
}

TEST(ObjectArray, CopiesAreIndependentValues) {
    ql::ObjectArray array;
    array.insert(fake(1));
    // The copy, taken before the changes, must keep its single entry.
    ql::ObjectArray copy = array;
    array.insert(fake(2));
    array.remove(fake(1));
    ASSERT_EQ(copy.getCount(), 1);
    EXPECT_EQ(copy[0], fake(1));
}

// Removal moves whichever side of the gap is shorter, so the entries may
// start past the storage's front; a list model checks that order, copies and
// a refill to full capacity are as if the gap were always closed from the back.
TEST(ObjectArray, MatchesAListUnderRemovalsFromEitherEndAndRefills) {
    ql::ObjectArray array;
    std::vector<ql::Object*> model;
    auto same = [&](const ql::ObjectArray& a) {
        if (a.getCount() != static_cast<int>(model.size())) return false;
        for (int i = 0; i < a.getCount(); ++i)
            if (a[i] != model[i]) return false;
        return true;
    };
    auto remove = [&](ql::Object* object) {
        EXPECT_EQ(array.remove(object), 0);
        model.erase(std::find(model.begin(), model.end(), object));
    };
    for (int i = 0; i < ql::MAX_OBJECTS; ++i) {
        // i % 700 repeats pointers, and both the array and std::find remove the first match, so
        // model and array drop the same entry.
        array.insert(fake(i % 700));
        model.push_back(fake(i % 700));
    }
    // A level emptied in the order it came, a few from the back and the middle.
    for (int i = 0; i < 1500; ++i) remove(model.front());
    for (int i = 0; i < 10; ++i) remove(model.back());
    remove(model[model.size() / 3]);
    remove(model[model.size() * 2 / 3]);
    ASSERT_TRUE(same(array));
    EXPECT_TRUE(array.contains(fake(699)));
    EXPECT_FALSE(array.contains(fake(-5)));
    const std::vector<ql::Object*> before = model;
    const ql::ObjectArray copy = array;
    ql::ObjectArray assigned;
    assigned.insert(fake(-1));
    assigned = array;
    // Refilled to capacity: the entries move back to the front once.
    int added = 0;
    while (!array.isFull()) {
        array.insert(fake(-100 - added));
        model.push_back(fake(-100 - added++));
    }
    // 1500 + 10 + 2 = 1512 entries were removed, so 1512 inserts bring it back to MAX_OBJECTS.
    EXPECT_EQ(added, 1512);
    EXPECT_TRUE(same(array));
    // Full again, so a further insert is refused.
    EXPECT_EQ(array.insert(fake(1)), -1);
    // Emptied from the front, then used again.
    while (!model.empty()) remove(model.front());
    EXPECT_TRUE(array.isEmpty());
    array.insert(fake(7));
    model.push_back(fake(7));
    EXPECT_TRUE(same(array));
    // The copy and the assignment were taken when the model equalled before; they must not share
    // the later changes, and the assignment's own earlier fake(-1) must be gone.
    model = before;
    EXPECT_TRUE(same(copy));
    EXPECT_TRUE(same(assigned));
}

} // namespace
