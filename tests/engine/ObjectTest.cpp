/*
 * Tests ql::Object alone and in the world: defaults, velocity splitting, sizing from a sprite,
 * assignment, registration with the world manager, and drawing into a recorded cell grid. Creating
 * an object adds it to the world's live list and destroying it takes it out, so objects here are
 * locals or smart pointers whose lifetimes the tests control. The drawing fixture points the
 * display manager at a CellGrid for each test, clears that pointer afterwards, and reads back
 * single cells to see which frame was drawn.
 */
#include "Object.h"
#include "CellGrid.h"
#include "DisplayManager.h"
#include "ResourceManager.h"
#include "Sprite.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using ql::Vector;

namespace {

class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::startHeadless(); }
    // A reference to the singleton, whose live list the tests inspect directly.
    ql::WorldManager& world = ql::WorldManager::getInstance();
};

TEST_F(ObjectTest, ANewObjectHasTheDefaults) {
    ql::Object object;
    EXPECT_EQ(object.getType(), "Object");
    EXPECT_EQ(object.getAltitude(), 2);
    EXPECT_EQ(object.getSolidity(), ql::SOLID);
    EXPECT_EQ(object.getPosition(), Vector(0, 0));
    EXPECT_EQ(object.getBox().corner, Vector(0, 0));
    EXPECT_EQ(object.getBox().horizontal, 1);
    EXPECT_EQ(object.getBox().vertical, 1);
    EXPECT_EQ(object.getSprite(), nullptr);
    EXPECT_EQ(object.getSpeed(), 0);
    EXPECT_EQ(object.getDirection(), Vector(0, 0));
    EXPECT_EQ(object.getTransparency(), 0);
    EXPECT_FALSE(object.getSpriteCentered());
}

struct VelocityCase {
    Vector velocity;
    float speed;
    Vector direction;
};

TEST_F(ObjectTest, SetVelocitySplitsIntoSpeedAndDirection) {
    // Each case traces one split: (3, 4) has length 5 and direction (0.6, 0.8); zero velocity
    // gives speed 0 and a zero direction; the negative cases show the direction keeps the sign.
    const VelocityCase cases[] = {
        {Vector(3, 4), 5, Vector(0.6f, 0.8f)},
        {Vector(0, 0), 0, Vector(0, 0)},
        {Vector(0, -2), 2, Vector(0, -1)},
        {Vector(-0.5f, 0), 0.5f, Vector(-1, 0)},
    };
    ql::Object object;
    object.setPosition(Vector(10, 10));
    for (const VelocityCase& c : cases) {
        object.setVelocity(c.velocity);
        EXPECT_FLOAT_EQ(object.getSpeed(), c.speed);
        EXPECT_FLOAT_EQ(object.getDirection().x, c.direction.x);
        EXPECT_FLOAT_EQ(object.getDirection().y, c.direction.y);
        // nextPosition must equal position plus the velocity set: (10, 10) with (3, 4) gives (13,
        // 14).
        EXPECT_FLOAT_EQ(object.nextPosition().x, 10 + c.velocity.x);
        EXPECT_FLOAT_EQ(object.nextPosition().y, 10 + c.velocity.y);
    }
}

TEST_F(ObjectTest, SetSpriteSizesTheBoxAndKeepsTheCorner) {
    ql::Sprite sprite(1);
    sprite.setWidth(5);
    sprite.setHeight(2);
    ql::Object object;
    // A corner other than the default, so the test can see that setSprite leaves it alone.
    object.setBox(ql::Box(Vector(-1, 0.5f), 1, 1));
    // Takes the box size from the sprite's 5 by 2.
    object.setSprite(&sprite);
    EXPECT_EQ(object.getBox().horizontal, 5);
    EXPECT_EQ(object.getBox().vertical, 2);
    EXPECT_EQ(object.getBox().corner, Vector(-1, 0.5f));
}

// Assignment hands over what an object looks like and how it moves; who
// deletes it stays with where it lives, in both directions.
TEST_F(ObjectTest, AssignmentCopiesTheFieldsButNotTheOwnership) {
    ql::Sprite sprite(1);
    sprite.setWidth(3);
    sprite.setHeight(2);
    auto* heap = new ql::Object;
    heap->setType("Cube");
    heap->setPosition(Vector(7, 9));
    heap->setVelocity(Vector(0, -2));
    heap->setSprite(&sprite);
    heap->setSpriteSlowdown(4);
    heap->setSpriteIndex(1);
    heap->setSpriteCentered(true);
    heap->setAltitude(3);
    heap->setSolidity(ql::SOFT);
    heap->setTransparency('#');
    ql::Object member;
    member.setOwnedByWorld(false);

    // member keeps its own not-owned flag through the copy.
    member = *heap;
    EXPECT_EQ(member.getType(), "Cube");
    EXPECT_EQ(member.getPosition(), Vector(7, 9));
    EXPECT_EQ(member.getSpeed(), 2);
    EXPECT_EQ(member.getDirection(), Vector(0, -1));
    EXPECT_EQ(member.getSprite(), &sprite);
    EXPECT_EQ(member.getBox().horizontal, 3);
    EXPECT_EQ(member.getSpriteSlowdown(), 4);
    EXPECT_EQ(member.getSpriteIndex(), 1);
    EXPECT_TRUE(member.getSpriteCentered());
    EXPECT_EQ(member.getAltitude(), 3);
    EXPECT_EQ(member.getSolidity(), ql::SOFT);
    EXPECT_EQ(member.getTransparency(), '#');
    EXPECT_FALSE(member.isOwnedByWorld());
    // The deletion pass must never be handed an object it did not make.
    EXPECT_EQ(world.queueDelete(&member), -1);

    *heap = member;
    // The heap object likewise stays owned by the world after taking member's fields.
    EXPECT_TRUE(heap->isOwnedByWorld());
    ASSERT_EQ(world.queueDelete(heap), 0);
    // The deletion pass removes heap from the live list; member, a stack object, stays.
    world.deleteQueued();
    EXPECT_FALSE(world.liveObjects().contains(heap));
    EXPECT_TRUE(world.liveObjects().contains(&member));
}

TEST_F(ObjectTest, ObjectsJoinTheWorldInOrderAndLeaveKeepingTheOthersOrder) {
    auto a = std::make_unique<ql::Object>();
    auto b = std::make_unique<ql::Object>();
    auto c = std::make_unique<ql::Object>();
    // Construction alone adds each object to the world.
    ASSERT_EQ(world.liveObjects().getCount(), 3);
    // Destroying b removes it, and a and c keep their relative order.
    b.reset();
    ASSERT_EQ(world.liveObjects().getCount(), 2);
    EXPECT_EQ(world.liveObjects()[0], a.get());
    EXPECT_EQ(world.liveObjects()[1], c.get());
}

TEST_F(ObjectTest, TheObjectPastAFullWorldStaysOutside) {
    std::vector<std::unique_ptr<ql::Object>> crowd;
    for (int i = 0; i < ql::MAX_OBJECTS; ++i) crowd.push_back(std::make_unique<ql::Object>());
    // A copy of the full list, to compare against once extra is gone.
    ql::ObjectArray before = world.getAllObjects();
    {
        // One past capacity: it is constructed but never added.
        ql::Object extra;
        EXPECT_FALSE(world.liveObjects().contains(&extra));
        EXPECT_EQ(world.liveObjects().getCount(), ql::MAX_OBJECTS);
    }
    // Destroying an object that never joined removes nothing else.
    ASSERT_EQ(world.liveObjects().getCount(), ql::MAX_OBJECTS);
    for (int i = 0; i < ql::MAX_OBJECTS; ++i) EXPECT_EQ(world.liveObjects()[i], before[i]);
}

class ObjectDrawTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // Draws go into grid instead of onto a screen.
        ql::DisplayManager::getInstance().setRecorder(&grid);
        sprite.setWidth(1);
        sprite.setHeight(1);
        // Two one-character frames, a and b, so the drawn cell shows which frame is current.
        sprite.storeFrame(ql::Frame(1, 1, "a"));
        sprite.storeFrame(ql::Frame(1, 1, "b"));
        object.setSprite(&sprite);
        object.setPosition(Vector(4, 3));
    }
    // Clears the recorder so no later test draws into this fixture's grid after it is destroyed.
    void TearDown() override { ql::DisplayManager::getInstance().setRecorder(nullptr); }

    // Draws once and returns what landed in the object's cell.
    char drawOnce() {
        // Cleared each time, so a draw that puts nothing there reads as a space, not as the
        // previous frame.
        grid.clear();
        object.draw();
        return grid.charAt(4, 3);
    }

    ql::CellGrid grid;
    ql::Sprite sprite{2};
    ql::Object object;
};

TEST_F(ObjectDrawTest, AnimationShowsEachFrameSlowdownTimes) {
    object.setSpriteSlowdown(2);
    std::string shown;
    // Slowdown 2 holds each frame for two draws and wraps after the last one: a, a, b, b, a, a.
    for (int i = 0; i < 6; ++i) shown += drawOnce();
    EXPECT_EQ(shown, "aabbaa");
}

TEST_F(ObjectDrawTest, SlowdownZeroHoldsTheFrame) {
    object.setSpriteIndex(1);
    std::string shown;
    // With slowdown 0 the index never advances, so frame 1, b, stays.
    for (int i = 0; i < 3; ++i) shown += drawOnce();
    EXPECT_EQ(shown, "bbb");
}

TEST_F(ObjectDrawTest, OutOfRangeIndexesDrawNothingAndClimbBack) {
    object.setSpriteSlowdown(1);
    object.setSpriteIndex(-2);
    std::string shown;
    // Indexes -2 and -1 draw nothing, yet the index still advances one per draw, reaching 0 (a)
    // and then 1 (b).
    for (int i = 0; i < 4; ++i) shown += drawOnce();
    EXPECT_EQ(shown, "  ab");

    object.setSpriteIndex(7);
    shown.clear();
    // Index 7 draws nothing once, and the next draw is back at frame 0.
    for (int i = 0; i < 2; ++i) shown += drawOnce();
    EXPECT_EQ(shown, " a");
}

TEST_F(ObjectDrawTest, ACentredFrameLeavingOutTheTransparentCharacter) {
    ql::Sprite wide(1);
    wide.setWidth(3);
    wide.setHeight(1);
    wide.storeFrame(ql::Frame(3, 1, "x.y"));
    object.setSprite(&wide);
    object.setSpriteCentered(true);
    object.setTransparency('.');
    grid.clear();
    object.draw();
    // Centred on x 4, the three-wide frame starts at 3: x at 3, the '.' at 4 left blank, and y at
    // 5.
    EXPECT_EQ(grid.rowText(3).substr(0, 8), "   x y  ");
}

} // namespace
