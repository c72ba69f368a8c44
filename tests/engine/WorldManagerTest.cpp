/*
 * Exercises the world manager singleton through a fixture that starts the engine headless before
 * each test and builds RecordingObjects, which write every event they receive into the fixture's
 * journal. Each test reads the journal through seen(), which keeps delivery order, so the expected
 * vectors pin down both who received an event and in what sequence. Tests cover the grid-sized
 * bounds, how each solidity pair decides a move and its collision events, out-of-world events,
 * deferred and shut-down deletion, and how broadcasts count receivers and nest.
 */
#include "WorldManager.h"
#include "EngineEvents.h"
#include "RecordingObject.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using ql::Vector;
using testsupport::RecordingObject;
using testsupport::SeenEvent;

namespace {

class WorldTest : public ::testing::Test {
protected:
    // The engine is (re)started for every test, so a test that calls shutDown does not leave the
    // next one with a stopped world.
    void SetUp() override { testsupport::startHeadless(); }

    // The returned unique_ptr owns the object, and the object writes into this fixture's journal,
    // so objects must be locals of the test body that die before the fixture. Solidity defaults to
    // SOLID.
    std::unique_ptr<RecordingObject> make(const std::string& name, Vector at,
                                          ql::Solidity solidity = ql::SOLID) {
        auto object = std::make_unique<RecordingObject>(name, &journal);
        object->setPosition(at);
        object->setSolidity(solidity);
        return object;
    }

    // Receiver names for one event type in delivery order; a single blocked SOLID move yields
    // {"mover", "obstacle"}.
    std::vector<std::string> seen(const std::string& type) const {
        std::vector<std::string> receivers;
        for (const SeenEvent& event : journal)
            if (event.type == type) receivers.push_back(event.receiver);
        return receivers;
    }

    ql::WorldManager& world = ql::WorldManager::getInstance();
    std::vector<SeenEvent> journal;
};

// Boundary and view both come out as the 80 by 24 headless grid.
TEST_F(WorldTest, StartUpSizesTheWorldFromTheGrid) {
    EXPECT_EQ(world.getBoundary().corner, Vector(0, 0));
    EXPECT_EQ(world.getBoundary().horizontal, 80);
    EXPECT_EQ(world.getBoundary().vertical, 24);
    EXPECT_EQ(world.getView().horizontal, 80);
    EXPECT_EQ(world.getView().vertical, 24);
}

// result is what moveObject returns; eventsExpected says whether both parties hear a collision.
struct SolidityCase {
    ql::Solidity mover;
    ql::Solidity obstacle;
    int result;
    bool eventsExpected;
};

// Only SOLID against SOLID refuses the move (-1); SOFT on either side lets it through but still
// raises events, and GHOST on either side means no events at all.
TEST_F(WorldTest, EverySolidityPairForAMove) {
    const SolidityCase cases[] = {
        {ql::SOLID, ql::SOLID, -1, true}, {ql::SOLID, ql::SOFT, 0, true},   {ql::SOFT, ql::SOLID, 0, true},
        {ql::SOFT, ql::SOFT, 0, true},    {ql::SOLID, ql::GHOST, 0, false}, {ql::GHOST, ql::SOLID, 0, false},
        {ql::GHOST, ql::GHOST, 0, false},
    };
    // The journal is cleared and both objects are rebuilt per case, so each case sees only its own
    // events.
    for (const SolidityCase& c : cases) {
        journal.clear();
        // Mover at x 5 and obstacle at x 7: moving to x 6 makes the edges meet without
        // overlapping.
        auto mover = make("mover", Vector(5, 5), c.mover);
        auto obstacle = make("obstacle", Vector(7, 5), c.obstacle);
        SCOPED_TRACE(testing::Message() << "mover " << c.mover << " obstacle " << c.obstacle);
        // Touching edges count: (6, 5) touches (7, 5).
        EXPECT_EQ(world.moveObject(mover.get(), Vector(6, 5)), c.result);
        // A refused move leaves the mover where it started.
        EXPECT_EQ(mover->getPosition(), c.result == 0 ? Vector(6, 5) : Vector(5, 5));
        // The mover hears its collision before the obstacle does.
        const std::vector<std::string> expected =
            c.eventsExpected ? std::vector<std::string>{"mover", "obstacle"} : std::vector<std::string>{};
        EXPECT_EQ(seen(ql::EventCollision::TYPE), expected);
    }
}

TEST_F(WorldTest, CollisionEventsNameTheMoverAndTheOther) {
    auto mover = make("mover", Vector(5, 5));
    auto obstacle = make("obstacle", Vector(6, 5), ql::SOFT);
    world.moveObject(mover.get(), Vector(5.5f, 5));
    // Exactly two entries: one for each party, and both name the same mover and other.
    ASSERT_EQ(journal.size(), 2u);
    for (const SeenEvent& event : journal) {
        EXPECT_EQ(event.mover, mover.get());
        EXPECT_EQ(event.other, obstacle.get());
    }
}

// A refused move still notifies every object met at the target, not just the first blocker.
TEST_F(WorldTest, EveryObjectMetGetsItsEventsEvenAfterTheOneThatStops) {
    auto mover = make("mover", Vector(5, 5));
    auto soft = make("soft", Vector(6, 5), ql::SOFT);
    auto solid = make("solid", Vector(6, 6));
    auto later = make("later", Vector(6.5f, 5), ql::SOFT);
    // soft (6,5), solid (6,6) and later (6.5,5) are all met at (6,5); solid makes the result -1,
    // yet all three pairs are reported in the order the objects were created, mover first in each
    // pair.
    EXPECT_EQ(world.moveObject(mover.get(), Vector(6, 5)), -1);
    EXPECT_EQ(seen(ql::EventCollision::TYPE),
              (std::vector<std::string>{"mover", "soft", "mover", "solid", "mover", "later"}));
}

// A SOLID door turning itself GHOST in its handler lets the move through, and a SOFT wall turning
// SOLID blocks it.
TEST_F(WorldTest, SolidityIsReadAfterBothHandlersRan) {
    auto mover = make("mover", Vector(5, 5));
    auto door = make("door", Vector(6, 5));
    door->reaction = [](RecordingObject& self, const ql::Event&) { self.setSolidity(ql::GHOST); };
    EXPECT_EQ(world.moveObject(mover.get(), Vector(6, 5)), 0);

    // The mover now stands at (6,5), so the target (7,5) touches the wall at (8,5).
    auto wall = make("wall", Vector(8, 5), ql::SOFT);
    wall->reaction = [](RecordingObject& self, const ql::Event&) { self.setSolidity(ql::SOLID); };
    EXPECT_EQ(world.moveObject(mover.get(), Vector(7, 5)), -1);
}

// moveObject still sets the target position after the handlers, overriding the jump to (1,1) that
// the mover's own handler made.
TEST_F(WorldTest, AMoverMovedByItsOwnHandlerStillEndsAtTheTargetWhenAllowed) {
    auto mover = make("mover", Vector(5, 5));
    auto pad = make("pad", Vector(6, 5), ql::SOFT);
    mover->reaction = [](RecordingObject& self, const ql::Event& event) {
        if (event.getType() == ql::EventCollision::TYPE) self.setPosition(Vector(1, 1));
    };
    EXPECT_EQ(world.moveObject(mover.get(), Vector(6, 5)), 0);
    EXPECT_EQ(mover->getPosition(), Vector(6, 5));
}

// The target is the place asked for when the move began: a handler that moves
// the object whose position was passed must not drag the mover along.
TEST_F(WorldTest, TheTargetIsWhereTheMoveBeganEvenWhenItsOwnerStepsAside) {
    // A SOFT runner lets the move finish at the runner's old spot; a SOLID one refuses it.
    const struct {
        ql::Solidity runner;
        int result;
    } cases[] = {{ql::SOFT, 0}, {ql::SOLID, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "runner " << c.runner);
        journal.clear();
        auto mover = make("mover", Vector(5, 5));
        auto runner = make("runner", Vector(6, 5), c.runner);
        // Touched, the runner steps out of the world.
        runner->reaction = [](RecordingObject& self, const ql::Event& event) {
            if (event.getType() == ql::EventCollision::TYPE) self.setPosition(Vector(-5, 5));
        };
        EXPECT_EQ(world.moveObject(mover.get(), runner->getPosition()), c.result);
        // The runner left by setPosition, not moveObject, so no out event is expected for it or
        // for the mover.
        EXPECT_EQ(runner->getPosition(), Vector(-5, 5));
        EXPECT_EQ(mover->getPosition(), c.result == 0 ? Vector(6, 5) : Vector(5, 5));
        EXPECT_TRUE(seen(ql::EventOut::TYPE).empty());
    }
}

// collisionsAt skips the ghost even when it sits exactly at the queried spot, and the ghost's own
// move raises nothing.
TEST_F(WorldTest, GhostsAreNeverFoundAndMoveWithoutEvents) {
    auto ghost = make("ghost", Vector(5, 5), ql::GHOST);
    auto wall = make("wall", Vector(5, 5));
    EXPECT_TRUE(world.collisionsAt(wall.get(), Vector(5, 5)).isEmpty());
    EXPECT_EQ(world.moveObject(ghost.get(), Vector(5.5f, 5)), 0);
    EXPECT_TRUE(journal.empty());
}

// self is a GHOST at the origin, so it neither counts nor is met; far at x 30 is out of reach.
TEST_F(WorldTest, CollisionsAtListsOthersInWorldOrder) {
    auto self = make("self", Vector(0, 0), ql::GHOST);
    auto b = make("b", Vector(11, 10), ql::SOFT);
    auto a = make("a", Vector(10, 10));
    auto far = make("far", Vector(30, 10));
    // b was created before a, so it comes first even though a sits exactly at the queried point.
    const ql::ObjectArray met = world.collisionsAt(self.get(), Vector(10, 10));
    ASSERT_EQ(met.getCount(), 2);
    EXPECT_EQ(met[0], b.get());
    EXPECT_EQ(met[1], a.get());
}

// Edges count as inside: 0 to 80 across and 0 to 24 down. Any point past them, like -0.1 or 24.5,
// sends EventOut to the mover alone, never to the bystander. The mover is a GHOST so the bystander
// is never collided with.
TEST_F(WorldTest, OutOfWorldEventsGoToTheMoverOnlyAndOnlyPastTheEdges) {
    auto mover = make("mover", Vector(5, 5), ql::GHOST);
    auto bystander = make("bystander", Vector(40, 10));
    const struct {
        Vector where;
        bool out;
    } cases[] = {{Vector(-0.5f, 5), true}, {Vector(0, 5), false},   {Vector(80, 5), false},
                 {Vector(80.5f, 5), true}, {Vector(10, 24), false}, {Vector(10, 24.5f), true},
                 {Vector(10, -0.1f), true}};
    for (const auto& c : cases) {
        journal.clear();
        EXPECT_EQ(world.moveObject(mover.get(), c.where), 0);
        EXPECT_EQ(seen(ql::EventOut::TYPE),
                  c.out ? std::vector<std::string>{"mover"} : std::vector<std::string>{})
            << c.where.x << ", " << c.where.y;
    }
}

// The move toward -0.5 is refused by the SOLID wall, so the mover never leaves and no out event is
// sent.
TEST_F(WorldTest, ARefusedMoveOutsideTheWorldRaisesNoOutEvent) {
    auto mover = make("mover", Vector(0, 5));
    auto wall = make("wall", Vector(-1, 5));
    EXPECT_EQ(world.moveObject(mover.get(), Vector(-0.5f, 5)), -1);
    EXPECT_TRUE(seen(ql::EventOut::TYPE).empty());
}

// Made with new because the world takes ownership. Queuing the same object twice succeeds both
// times but keeps a single entry.
TEST_F(WorldTest, QueueDeleteKeepsOneEntryAndTheDeletionPassDestroys) {
    auto* doomed = new RecordingObject("doomed", &journal);
    EXPECT_EQ(world.queueDelete(doomed), 0);
    EXPECT_EQ(world.queueDelete(doomed), 0);
    EXPECT_EQ(world.pendingDeletions().getCount(), 1);
    world.deleteQueued();
    EXPECT_EQ(world.pendingDeletions().getCount(), 0);
    EXPECT_EQ(world.liveObjects().getCount(), 0);
}

// Deleting first queues second from its destructor, and the same deleteQueued pass must also free
// second.
TEST_F(WorldTest, ADestructorQueuingAnotherIsHandledInTheSamePass) {
    struct Chain : ql::Object {
        ql::Object* next = nullptr;
        ~Chain() override {
            if (next) ql::WorldManager::getInstance().queueDelete(next);
        }
    };
    auto* first = new Chain;
    auto* second = new Chain;
    first->next = second;
    world.queueDelete(first);
    world.deleteQueued();
    EXPECT_EQ(world.liveObjects().getCount(), 0);
}

// Counts its destructions, so a test sees who deleted what (and ASan sees
// anything deleted twice or not made with new).
struct Counted : ql::Object {
    // deaths is a counter shared by the test; queuesOnDeath, if set, is queued for deletion from
    // the destructor.
    explicit Counted(int* deaths, Counted* queuesOnDeath = nullptr)
        : deaths(deaths),
          queuesOnDeath(queuesOnDeath) {}
    ~Counted() override {
        ++*deaths;
        if (queuesOnDeath) ql::WorldManager::getInstance().queueDelete(queuesOnDeath);
    }
    int* deaths;
    Counted* queuesOnDeath;
};

// Three deaths are expected: the gun, the bullet its destructor queues, and the queued object. The
// stack member is refused by queueDelete (-1) and is destroyed only when the test returns.
TEST_F(WorldTest, ShutDownDeletesWhatTheWorldOwnsAndLetsTheRestGo) {
    int deaths = 0;
    Counted member(&deaths); // not made with new: its owner deletes it
    member.setOwnedByWorld(false);
    // A gun that queues the bullet it fired as it goes.
    auto* gun = new Counted(&deaths);
    gun->queuesOnDeath = new Counted(&deaths);
    auto* queued = new Counted(&deaths);
    world.queueDelete(queued);
    EXPECT_EQ(world.queueDelete(&member), -1);

    const int resets = world.getResetCount();
    world.shutDown();
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(world.liveObjects().getCount(), 0);
    EXPECT_EQ(world.pendingDeletions().getCount(), 0);
    EXPECT_FALSE(world.isStarted());
    EXPECT_EQ(world.getResetCount(), resets + 1);
    // A deletion pass after the shutdown has nothing left to free twice.
    world.deleteQueued();
    EXPECT_EQ(deaths, 3);
}

// The two heap Counted objects are the only world-owned ones, so exactly they die. The two unowned
// objects stay and keep their creation order, and the world stays started.
TEST_F(WorldTest, DeletingTheOwnedObjectsKeepsTheOthersInOrder) {
    int deaths = 0;
    auto first = make("first", Vector(1, 1));
    first->setOwnedByWorld(false);
    new Counted(&deaths);
    auto second = make("second", Vector(2, 2));
    second->setOwnedByWorld(false);
    new Counted(&deaths);
    world.deleteOwnedObjects();
    EXPECT_EQ(deaths, 2);
    ASSERT_EQ(world.liveObjects().getCount(), 2);
    EXPECT_EQ(world.liveObjects()[0], first.get());
    EXPECT_EQ(world.liveObjects()[1], second.get());
    EXPECT_TRUE(world.isStarted());
}

// crowd[0] creates a latecomer during the broadcast; the count stays 12 and the latecomer hears
// nothing.
TEST_F(WorldTest, BroadcastCountsReceiversAndSkipsObjectsMadeDuringIt) {
    std::vector<std::unique_ptr<RecordingObject>> crowd;
    for (int i = 0; i < 12; ++i) crowd.push_back(make("o" + std::to_string(i), Vector()));
    std::unique_ptr<RecordingObject> latecomer;
    crowd[0]->reaction = [&](RecordingObject&, const ql::Event&) {
        if (!latecomer) latecomer = make("latecomer", Vector());
    };
    EXPECT_EQ(world.broadcast(ql::EventOut()), 12);
    EXPECT_EQ(seen(ql::EventOut::TYPE).size(), 12u);
    for (const SeenEvent& event : journal) EXPECT_NE(event.receiver, "latecomer");
}

// first's step handler broadcasts out, and both objects get out before second gets its step.
TEST_F(WorldTest, ANestedBroadcastReachesEveryoneBeforeTheOuterGoesOn) {
    auto first = make("first", Vector());
    auto second = make("second", Vector());
    first->reaction = [&](RecordingObject&, const ql::Event& event) {
        if (event.getType() == ql::EventStep::TYPE) world.broadcast(ql::EventOut());
    };
    world.broadcast(ql::EventStep(0));
    std::vector<std::string> order;
    for (const SeenEvent& event : journal) order.push_back(event.receiver + " " + event.type);
    EXPECT_EQ(order, (std::vector<std::string>{"first ql::step", "first ql::out", "second ql::out",
                                               "second ql::step"}));
}

} // namespace
