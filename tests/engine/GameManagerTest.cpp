#include "GameManager.h"
#include "CellGrid.h"
#include "DisplayManager.h"
#include "EngineEvents.h"
#include "FrameClock.h"
#include "FramePacer.h"
#include "InputManager.h"
#include "Keys.h"
#include "RecordingObject.h"
#include "StopSignal.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <deque>
#include <memory>
#include <unistd.h>

using ql::Vector;
using testsupport::RecordingObject;
using testsupport::SeenEvent;

namespace {

/// A clock that advances only when told: by the work of a frame and by sleeps.
class FakeClock : public ql::FrameClock {
public:
    long long nowMs() override { return now; }
    void sleepMs(int milliseconds) override {
        sleeps.push_back(milliseconds);
        now += milliseconds + oversleep;
    }
    long long now = 1000;
    int oversleep = 0;
    std::vector<int> sleeps;
};

TEST(FramePacer, SleepsOutTheFrameAndCarriesTheDifference) {
    FakeClock clock;
    ql::FramePacer pacer(clock);

    // 10 ms of work sleeps 23 ms; a sleep that takes 25 ms carries 2.
    long long start = clock.now;
    clock.now += 10;
    clock.oversleep = 2;
    EXPECT_EQ(pacer.pace(start), 23);
    EXPECT_EQ(clock.sleeps, std::vector<int>{23});
    EXPECT_EQ(pacer.getFrameCarry(), 2);

    // The next frame of 10 ms sleeps 2 ms less.
    clock.oversleep = 0;
    start = clock.now;
    clock.now += 10;
    EXPECT_EQ(pacer.pace(start), 21);
    EXPECT_EQ(pacer.getFrameCarry(), 0);

    // 50 ms of work does not sleep and carries 17.
    start = clock.now;
    clock.now += 50;
    EXPECT_EQ(pacer.pace(start), -17);
    EXPECT_EQ(clock.sleeps.size(), 2u);
    EXPECT_EQ(pacer.getFrameCarry(), 17);

    // ... so the following 10 ms frame sleeps 17 ms less.
    start = clock.now;
    clock.now += 10;
    EXPECT_EQ(pacer.pace(start), 6);
}

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::startHeadless();
        game.setClock(&clock);
        game.setGameOver(false);
    }
    void TearDown() override { game.setClock(nullptr); }

    std::unique_ptr<RecordingObject> make(const std::string& name) {
        return std::make_unique<RecordingObject>(name, &journal);
    }

    ql::GameManager& game = ql::GameManager::getInstance();
    ql::WorldManager& world = ql::WorldManager::getInstance();
    FakeClock clock;
    std::vector<SeenEvent> journal;
};

TEST_F(FrameLoopTest, StepEventsCountFramesFromZero) {
    auto watcher = make("watcher");
    int frames = 0;
    watcher->reaction = [&](RecordingObject&, const ql::Event& event) {
        if (event.getType() == ql::EventStep::TYPE && ++frames == 3) game.setGameOver(true);
    };
    game.run();
    std::vector<int> steps;
    for (const SeenEvent& event : journal)
        if (event.type == ql::EventStep::TYPE) steps.push_back(event.number);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    // Each frame was paced: three sleeps of the whole frame, as no time passed.
    EXPECT_EQ(clock.sleeps, (std::vector<int>{33, 33, 33}));
}

TEST_F(FrameLoopTest, GameOverBeforeRunRunsNoFrame) {
    auto watcher = make("watcher");
    game.setGameOver(true);
    game.run();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(FrameLoopTest, GameOverSetDuringInputStillFinishesTheFrame) {
    ql::ScriptedInputSource& script = testsupport::startHeadless();
    auto watcher = make("watcher");
    std::vector<std::string> drawn;
    watcher->drawOrder = &drawn;
    watcher->reaction = [&](RecordingObject&, const ql::Event& event) {
        if (event.getType() == ql::EventKeyboard::TYPE) game.setGameOver(true);
    };
    script.pressKey(ql::key::ESCAPE);
    game.run();
    ASSERT_EQ(journal.size(), 3u); // press, held, step
    EXPECT_EQ(journal[2].type, ql::EventStep::TYPE);
    EXPECT_EQ(drawn.size(), 1u);
    EXPECT_EQ(clock.sleeps.size(), 1u);
}

// Ctrl+C, a logout and a closed terminal end the loop as Escape does: the
// frame in progress runs to its end, then run returns with gameOver set.
class StopSignalTest : public FrameLoopTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        ql::StopSignal::install();
        ql::StopSignal::clear();
        alarm(20); // a loop that missed the signal would run for ever
    }
    void TearDown() override {
        alarm(0);
        ql::StopSignal::clear();
        FrameLoopTest::TearDown();
    }
};

TEST_P(StopSignalTest, ASignalDuringAFrameEndsTheLoopAfterThatFrame) {
    const int signal = GetParam();
    auto watcher = make("watcher");
    std::vector<std::string> drawn;
    watcher->drawOrder = &drawn;
    watcher->reaction = [&](RecordingObject&, const ql::Event& event) {
        if (event.getType() == ql::EventStep::TYPE && static_cast<const ql::EventStep&>(event).stepCount == 1)
            std::raise(signal);
    };
    game.run();
    EXPECT_EQ(ql::StopSignal::received(), signal);
    EXPECT_TRUE(game.getGameOver());
    EXPECT_EQ(game.getStepCount(), 2);  // frames 0 and 1, and no more
    EXPECT_EQ(drawn.size(), 2u);        // the second frame was still drawn...
    EXPECT_EQ(clock.sleeps.size(), 2u); // ...and paced

    // Caught once: the default action is back for a second signal.
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

TEST_F(StopSignalTest, ASignalBeforeTheLoopRunsNoFrameAndTheFirstSignalIsKept) {
    auto watcher = make("watcher");
    std::raise(SIGTERM);
    std::raise(SIGINT); // a different signal is still caught, and does not replace the first
    game.run();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(game.getGameOver());
    EXPECT_EQ(ql::StopSignal::received(), SIGTERM);
}

TEST(StopSignal, ASignalIgnoredBeforeInstallStaysIgnored) {
    std::signal(SIGHUP, SIG_IGN); // as nohup leaves it
    ql::StopSignal::clear();
    ql::StopSignal::install();
    std::raise(SIGHUP);
    EXPECT_EQ(ql::StopSignal::received(), 0);
    struct sigaction now {};
    sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

TEST_F(FrameLoopTest, TheMovePassMovesOnlyObjectsWithAVelocity) {
    auto bullet = make("bullet");
    bullet->setSolidity(ql::GHOST);
    bullet->setPosition(Vector(10, 5));
    bullet->setVelocity(Vector(0.5f, 0));
    auto still = make("still");
    still->setPosition(Vector(20, 5));
    int stillMoves = 0;
    still->reaction = [&](RecordingObject&, const ql::Event& event) {
        if (event.getType() == ql::EventCollision::TYPE) ++stillMoves;
    };
    auto resting = make("resting");
    resting->setPosition(Vector(20.5f, 5));
    resting->setVelocity(Vector(0, 0));

    game.frame();
    game.frame();
    EXPECT_EQ(bullet->getPosition(), Vector(11, 5));
    // A move of either still object would have raised collisions between them.
    EXPECT_EQ(stillMoves, 0);
}

TEST_F(FrameLoopTest, ObjectsMadeDuringTheMovePassAreMovedInTheSamePass) {
    auto spawner = make("spawner");
    spawner->setSolidity(ql::GHOST);
    spawner->setVelocity(Vector(1, 0));
    std::unique_ptr<RecordingObject> child;
    // The child appears as the spawner is moved (its out-of-world check runs in the move).
    spawner->setPosition(Vector(-2, 5));
    spawner->reaction = [&](RecordingObject&, const ql::Event& event) {
        if (event.getType() == ql::EventOut::TYPE && !child) {
            child = make("child");
            child->setSolidity(ql::GHOST);
            child->setPosition(Vector(3, 3));
            child->setVelocity(Vector(0, 1));
        }
    };
    game.frame();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->getPosition(), Vector(3, 4));
}

TEST_F(FrameLoopTest, AnObjectQueuedInTheStepIsDeletedBeforeTheDrawPass) {
    auto* doomed = new RecordingObject("doomed", &journal);
    std::vector<std::string> drawn;
    doomed->drawOrder = &drawn;
    doomed->reaction = [&](RecordingObject& self, const ql::Event& event) {
        if (event.getType() == ql::EventStep::TYPE) world.queueDelete(&self);
    };
    game.frame();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(world.liveObjects().getCount(), 0);
}

TEST_F(FrameLoopTest, LayersAreDrawnInOrderAndOutOfRangeAltitudesNever) {
    std::vector<std::string> drawn;
    std::vector<std::unique_ptr<RecordingObject>> objects;
    const std::pair<const char*, int> layers[] = {{"four", 4},  {"two-a", 2},  {"seven", 7}, {"zero", 0},
                                                  {"three", 3}, {"minus", -1}, {"two-b", 2}, {"one", 1}};
    for (const auto& [name, altitude] : layers) {
        objects.push_back(make(name));
        objects.back()->setAltitude(altitude);
        objects.back()->setPosition(Vector(5, 5));
        objects.back()->drawOrder = &drawn;
    }
    game.frame();
    EXPECT_EQ(drawn, (std::vector<std::string>{"zero", "one", "two-a", "two-b", "three", "four"}));
}

TEST_F(FrameLoopTest, TheViewEdgeCountsAsInside) {
    std::vector<std::string> drawn;
    auto edge = make("edge");
    edge->setPosition(Vector(80, 10));
    edge->drawOrder = &drawn;
    auto beyond = make("beyond");
    beyond->setPosition(Vector(81.5f, 10));
    beyond->drawOrder = &drawn;
    game.frame();
    EXPECT_EQ(drawn, std::vector<std::string>{"edge"});
}

TEST_F(FrameLoopTest, WithoutAWindowTheFrameStillRunsAndRecordsCells) {
    ql::CellGrid grid;
    ql::DisplayManager::getInstance().setRecorder(&grid);
    struct Painter : ql::Object {
        void draw() override { ql::DisplayManager::getInstance().drawCell(getPosition(), '@', 2); }
    } painter;
    painter.setPosition(Vector(3, 2));
    game.frame();
    EXPECT_EQ(grid.charAt(3, 2), '@');
    EXPECT_EQ(grid.colorAt(3, 2), 2);
    painter.setPosition(Vector(4, 2));
    game.frame();
    // Each frame's record starts empty.
    EXPECT_EQ(grid.charAt(3, 2), ' ');
    EXPECT_EQ(grid.charAt(4, 2), '@');
    ql::DisplayManager::getInstance().setRecorder(nullptr);
}

struct NoDisplayCase {
    const char* name;
    const char* display; // null: DISPLAY unset
    const char* failure;
};

void PrintTo(const NoDisplayCase& c, std::ostream* os) {
    *os << c.name;
}

class StartUpWithoutADisplay : public ::testing::TestWithParam<NoDisplayCase> {};

// No X display can be reached: the engine starts without a window (the game
// then stops, as nobody could see or end it), and the cause is in the log.
TEST_P(StartUpWithoutADisplay, TheRestOfStartUpCarriesOnAndTheCauseIsLogged) {
    const NoDisplayCase& test = GetParam();
    if (test.display)
        setenv("DISPLAY", test.display, 1);
    else
        unsetenv("DISPLAY");
    ql::GameManager& game = ql::GameManager::getInstance();
    EXPECT_EQ(game.startUp(), 0);
    const ql::DisplayManager& display = ql::DisplayManager::getInstance();
    EXPECT_FALSE(display.isStarted());
    EXPECT_EQ(display.getWindow(), nullptr);
    EXPECT_EQ(display.getWindowFailure(), test.failure);
    EXPECT_TRUE(ql::WorldManager::getInstance().isStarted());
    EXPECT_FALSE(ql::InputManager::getInstance().isStarted());
    game.shutDown(); // closing the log writes out what it holds
    EXPECT_EQ(testsupport::logMessages(), (std::vector<std::string>{"I STARTED", test.failure}));
}

INSTANTIATE_TEST_SUITE_P(
    Displays, StartUpWithoutADisplay,
    ::testing::Values(NoDisplayCase{"Unset", nullptr, "cannot open a window: no X display (is DISPLAY set?)"},
                      NoDisplayCase{"Empty", "", "cannot open a window: no X display (is DISPLAY set?)"},
                      // No server listens there: X display numbers this high have no socket.
                      NoDisplayCase{"Unreachable", ":59999",
                                    "cannot open a window: X display :59999 cannot be reached"},
                      NoDisplayCase{"ControlCharacters", ":59999\n1",
                                    "cannot open a window: X display :59999?1 cannot be reached"}),
    [](const ::testing::TestParamInfo<NoDisplayCase>& info) { return std::string(info.param.name); });

} // namespace
