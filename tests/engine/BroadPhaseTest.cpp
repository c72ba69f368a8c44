#include "Object.h"
#include "Sprite.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using ql::Box;
using ql::Vector;

namespace {

// The world checks the grid against the scan on every query here; the cases
// change positions and boxes every way an object can, then ask.
class BroadPhaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::startHeadless();
        world.setCollisionSearch(ql::CollisionSearch::VERIFY);
    }
    void TearDown() override { world.setCollisionSearch(ql::CollisionSearch::GRID); }

    ql::WorldManager& world = ql::WorldManager::getInstance();
};

std::vector<ql::Object*> found(const ql::ObjectArray& list) {
    std::vector<ql::Object*> objects;
    for (int i = 0; i < list.getCount(); ++i) objects.push_back(list[i]);
    return objects;
}

TEST_F(BroadPhaseTest, FindsWhatTheScanFindsInListOrder) {
    // Inserted far from each other in the grid, then the later one moved next
    // to the first: the answer still follows the list, not the cells.
    auto* far = new ql::Object;
    far->setPosition(Vector(150, 100));
    auto* near = new ql::Object;
    near->setPosition(Vector(10, 10));
    auto* ghost = new ql::Object;
    ghost->setPosition(Vector(11, 10));
    ghost->setSolidity(ql::GHOST);
    auto* mover = new ql::Object;
    mover->setPosition(Vector(40, 20));
    far->setPosition(Vector(12, 10));

    // Touching edges count: 1 x 1 boxes at 11 meet those at 10 and 12.
    EXPECT_EQ(found(world.collisionsAt(mover, Vector(11, 10))), (std::vector<ql::Object*>{far, near}));
    EXPECT_EQ(found(world.collisionsAt(mover, Vector(13.5f, 10))), std::vector<ql::Object*>{});
    EXPECT_EQ(found(world.collisionsAt(far, Vector(12, 10))), std::vector<ql::Object*>{});
    EXPECT_EQ(world.getSearchMismatches(), 0);
    EXPECT_EQ(world.getSearchesCompared(), 3);
}

TEST_F(BroadPhaseTest, FollowsEveryChangeOfPlaceAndBox) {
    auto* mover = new ql::Object;
    mover->setPosition(Vector(60, 20));
    auto* other = new ql::Object;
    other->setPosition(Vector(30, 5));
    const Vector probe(10, 10);

    other->setBox(Box(Vector(-20, 5), 1, 1)); // now at (10, 10)
    EXPECT_EQ(world.collisionsAt(mover, probe).getCount(), 1);

    other->setBox(Box(Vector(0, 0), 1, 1));
    other->setPosition(Vector(-10, 5));
    EXPECT_EQ(world.collisionsAt(mover, probe).getCount(), 0);
    ql::Sprite wide(1);
    wide.setWidth(25);
    wide.setHeight(6);
    other->setSprite(&wide); // now reaches from (-10, 5) to (15, 11)
    EXPECT_EQ(world.collisionsAt(mover, probe).getCount(), 1);

    ql::Object copied;
    copied.setOwnedByWorld(false);
    copied.setPosition(Vector(70, 0));
    *other = copied; // takes the copy's position and 1 x 1 box
    EXPECT_EQ(world.collisionsAt(mover, probe).getCount(), 0);
    EXPECT_EQ(world.collisionsAt(mover, Vector(70, 0)).getCount(), 2);

    world.removeObject(other);
    EXPECT_EQ(world.collisionsAt(mover, Vector(70, 0)).getCount(), 1);
    world.insertObject(other);
    world.insertObject(other); // twice in the list: found twice, in order
    EXPECT_EQ(found(world.collisionsAt(mover, Vector(70, 0))),
              (std::vector<ql::Object*>{&copied, other, other}));
    world.removeObject(other);
    EXPECT_EQ(found(world.collisionsAt(mover, Vector(70, 0))), (std::vector<ql::Object*>{&copied, other}));
    world.removeObject(&copied);
    EXPECT_EQ(world.getSearchMismatches(), 0);
}

// Seeded random changes with positions and extents the grid cannot place
// (NaN, infinities, negative or enormous extents, far outside the world) and
// values on cell edges, each followed by queries.
TEST_F(BroadPhaseTest, RandomChangesNeverMakeTheGridDiffer) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float places[] = {-1e30f,     -inf,   -70,  -64.5f, -64,   -3,  -0.5f, -0.0f, 0,
                            3.9999998f, 4,      7.5f, 8,      12,    20,  40,    79,    80,
                            80.5f,      191.9f, 192,  200,    1e30f, inf, nan};
    const float extents[] = {0, 0.5f, 1, 1, 1, 2, 3, 4, 4.5f, 20, 80, 300, -1, -0.0f, nan, inf, 1e30f};
    std::uint64_t state = 12345;
    auto below = [&state](std::uint64_t bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % bound);
    };
    auto pick = [&](const auto& table) { return table[below(std::size(table))]; };
    // Mostly ordinary values, so that boxes meet often.
    auto place = [&] { return below(4) == 0 ? pick(places) : static_cast<float>(below(200)) * 0.25f - 5.0f; };
    auto extent = [&] { return below(4) == 0 ? pick(extents) : static_cast<float>(1 + below(8)) * 0.5f; };

    std::vector<ql::Object*> pool;
    for (int i = 0; i < 60; ++i) pool.push_back(new ql::Object);
    ql::Sprite sprite(1);
    long long hits = 0;
    for (int round = 0; round < 4000; ++round) {
        ql::Object* object = pool[below(pool.size())];
        switch (below(8)) {
        case 0: object->setBox(Box(Vector(place() * 0.1f, place() * 0.1f), extent(), extent())); break;
        case 1:
            sprite.setWidth(below(30));
            sprite.setHeight(below(5));
            object->setSprite(&sprite);
            break;
        case 2: object->setSolidity(static_cast<ql::Solidity>(below(3))); break;
        case 3:
            while (world.removeObject(object) == 0) {}
            delete object;
            for (ql::Object*& entry : pool)
                if (entry == object) entry = new ql::Object;
            break;
        case 4:
            // Out of the list and back (at its end), or in it twice for a while.
            if (world.removeObject(object) != 0 || below(2) == 0) world.insertObject(object);
            break;
        default: object->setPosition(Vector(place(), place())); break;
        }
        for (int query = 0; query < 3; ++query)
            hits += world.collisionsAt(pool[below(pool.size())], Vector(place(), place())).getCount();
    }
    // Movers the grid cannot place, and lists holding an object twice, are
    // answered by the scan alone; most queries still go through the grid.
    EXPECT_GT(world.getSearchesCompared(), 8000);
    EXPECT_EQ(world.getSearchMismatches(), 0);
    EXPECT_GT(hits, 1000); // the queries did meet objects
    // Objects still listed twice must leave the list before the world deletes them.
    for (ql::Object* object : pool)
        while (world.removeObject(object) == 0) {}
    for (ql::Object* object : pool) delete object;
}

} // namespace
