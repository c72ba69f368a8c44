/*
 * Drives the input manager through a scripted input source and checks which keyboard and mouse
 * events each poll hands to objects. The fixture starts the headless engine, keeps the scripted
 * source it returns, and creates a recording object that appends every event it gets to a shared
 * journal. poll() clears that journal, runs one pollInput and renders each event as a short line.
 * Script calls queue raw input, so they must come before the poll that should see them, and each
 * expectation covers exactly one poll.
 */
#include "InputManager.h"
#include "EngineEvents.h"
#include "Keys.h"
#include "RecordingObject.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using ql::Vector;
using testsupport::RecordingObject;
using testsupport::SeenEvent;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        script = &testsupport::startHeadless();
        // Created after the engine starts and kept for the whole test, since poll() reads only
        // what this object records into journal.
        listener = std::make_unique<RecordingObject>("listener", &journal);
    }

    // What one poll delivered, as "keyboard <key> <action>" / "mouse <button> <action>".
    std::vector<std::string> poll() {
        // Cleared first so the result holds just this poll's events, not what earlier polls left.
        journal.clear();
        ql::InputManager::getInstance().pollInput();
        std::vector<std::string> lines;
        // Drops the first four characters of each type string, so lines read as "keyboard 57 0" or
        // "mouse -1 2"; number is the key or button, action the event's action.
        for (const SeenEvent& event : journal)
            lines.push_back(event.type.substr(4) + " " + std::to_string(event.number) + " " +
                            std::to_string(event.action));
        return lines;
    }

    using Lines = std::vector<std::string>;
    ql::ScriptedInputSource* script = nullptr;
    std::vector<SeenEvent> journal;
    std::unique_ptr<RecordingObject> listener;
};

TEST_F(InputTest, AKeyPressedThenHeldThenReleased) {
    script->pressKey(ql::key::SPACE);
    // Space is key 57. The first poll after the press gives action 0 and then a held report with
    // action 2; later polls give only the held report; the poll after release gives action 1, and
    // the next gives nothing.
    EXPECT_EQ(poll(), (Lines{"keyboard 57 0", "keyboard 57 2"}));
    EXPECT_EQ(poll(), (Lines{"keyboard 57 2"}));
    EXPECT_EQ(poll(), (Lines{"keyboard 57 2"}));
    script->releaseKey(ql::key::SPACE);
    EXPECT_EQ(poll(), (Lines{"keyboard 57 1"}));
    EXPECT_EQ(poll(), Lines{});
}

TEST_F(InputTest, OnlyTheLowestHeldKeyIsReported) {
    script->pressKey(ql::key::D);
    script->pressKey(ql::key::A);
    // Both presses come in the order they were made, D (3) then A (0), but the held report names
    // only the lowest held number, 0.
    EXPECT_EQ(poll(), (Lines{"keyboard 3 0", "keyboard 0 0", "keyboard 0 2"}));
    EXPECT_EQ(poll(), (Lines{"keyboard 0 2"}));
}

TEST_F(InputTest, SpaceUnderAHeldWalkingKeyShowsOnlyItsPressAndRelease) {
    script->pressKey(ql::key::D);
    poll();
    script->pressKey(ql::key::SPACE);
    // The held report stays on D because 3 is below Space's 57, so Space never gets a held line of
    // its own.
    EXPECT_EQ(poll(), (Lines{"keyboard 57 0", "keyboard 3 2"}));
    EXPECT_EQ(poll(), (Lines{"keyboard 3 2"}));
    script->releaseKey(ql::key::SPACE);
    EXPECT_EQ(poll(), (Lines{"keyboard 57 1", "keyboard 3 2"}));
}

TEST_F(InputTest, AHeldClickGivesTheWindowEventThenTheHeldButton) {
    script->moveMouse(Vector(100, 200));
    script->pressButton(0);
    // The move and the press each arrive as a mouse event with button -1 (action 2 for the move, 1
    // for the press), then the held report names button 0; letting the button go produces no
    // event.
    EXPECT_EQ(poll(), (Lines{"mouse -1 2", "mouse -1 1", "mouse 0 1"}));
    EXPECT_EQ(poll(), (Lines{"mouse 0 1"}));
    script->releaseButton(0);
    EXPECT_EQ(poll(), Lines{});
}

TEST_F(InputTest, MouseEventsCarryThePositionAtPollTimeInPixels) {
    // Derives from ql::Object so the poll delivers events to it alongside the listener; it keeps
    // only the mouse positions.
    struct Positions : ql::Object {
        std::vector<Vector> seen;
        int eventHandler(const ql::Event* event) override {
            if (event->getType() == ql::EventMouse::TYPE)
                seen.push_back(static_cast<const ql::EventMouse*>(event)->position);
            return 1;
        }
    } positions;
    script->moveMouse(Vector(10, 20));
    script->moveMouse(Vector(640, 480));
    poll();
    // Two moves were scripted, yet both events carry (640, 480): the position is read when the
    // poll runs, not when each move was queued.
    EXPECT_EQ(positions.seen, (std::vector<Vector>{Vector(640, 480), Vector(640, 480)}));
}

TEST_F(InputTest, OtherWindowEventsAreDiscarded) {
    for (sf::Event::EventType type : {sf::Event::Closed, sf::Event::Resized, sf::Event::LostFocus,
                                      sf::Event::TextEntered, sf::Event::MouseWheelScrolled}) {
        sf::Event event{};
        event.type = type;
        script->queueEvent(event);
    }
    // None of these raw event types becomes an engine event, so the poll delivers nothing.
    EXPECT_EQ(poll(), Lines{});
}

TEST_F(InputTest, AKeyHeldForManyFramesGivesOnePress) {
    script->pressKey(ql::key::A);
    int presses = 0;
    for (int frame = 0; frame < 10; ++frame)
        for (const std::string& line : poll())
            if (line == "keyboard 0 0") ++presses;
    // Ten polls of one held key count a single action-0 line for A; every other line is a held
    // report.
    EXPECT_EQ(presses, 1);
}

TEST_F(InputTest, StartUpRefusesWithoutAStartedDisplay) {
    // With only the fixture's headless start, startUp returns -1 and the manager stays unstarted.
    EXPECT_EQ(ql::InputManager::getInstance().startUp(), -1);
    EXPECT_FALSE(ql::InputManager::getInstance().isStarted());
}

// Their type strings are pinned in EventTypeTest.cpp.
TEST(InputEvents, FreshEventsHoldTheirDefaults) {
    ql::EventKeyboard keyboard;
    // Every field a poll would fill starts at -1, and the position starts at the origin.
    EXPECT_EQ(keyboard.key, -1);
    EXPECT_EQ(keyboard.action, -1);
    ql::EventMouse mouse;
    EXPECT_EQ(mouse.action, -1);
    EXPECT_EQ(mouse.button, -1);
    EXPECT_EQ(mouse.position, Vector(0, 0));
    EXPECT_EQ(ql::EventStep(2).stepCount, 2);
}

} // namespace

// A game that asks for nothing gets the events above; one that asks for
// button and close events gets them on top, and the held-key report stays.
TEST_F(InputTest, ButtonAndCloseEventsComeOnlyWhenAskedFor) {
    struct Case {
        bool mouseButtons;
        bool closeRequest;
        Lines expected;
    };
    // Button 2 pressed and let go, button 1 pressed, a close request, button 2 again.
    const Case cases[] = {
        {false, false, {"mouse -1 1", "mouse -1 1", "mouse -1 1", "mouse 1 1"}},
        {true, false, {"mouse 2 1", "mouse 2 3", "mouse 1 1", "mouse 2 1", "mouse 1 1"}},
        {false, true, {"mouse -1 1", "mouse -1 1", "close -1 -1", "mouse -1 1", "mouse 1 1"}},
        {true, true, {"mouse 2 1", "mouse 2 3", "mouse 1 1", "close -1 -1", "mouse 2 1", "mouse 1 1"}},
    };
    // The manager is a singleton, so each case sets both report flags instead of inheriting the
    // previous case's.
    for (const Case& c : cases) {
        script->reset();
        ql::InputReports reports;
        reports.mouseButtons = c.mouseButtons;
        reports.closeRequest = c.closeRequest;
        ql::InputManager::getInstance().setReports(reports);
        script->pressButton(2);
        script->releaseButton(2);
        script->pressButton(1);
        script->requestClose();
        script->pressButton(2);
        // Without button reports each press is a button -1 event and releases give nothing; with
        // them, presses name their button and the release of 2 comes as action 3. A close request
        // adds "close -1 -1" in its place. The last line is the held report for the lowest held
        // button, 1.
        EXPECT_EQ(poll(), c.expected) << "buttons " << c.mouseButtons << ", close " << c.closeRequest;
    }
}

TEST_F(InputTest, EveryHeldKeyAndButtonCanBeAskedFor) {
    ql::InputManager& input = ql::InputManager::getInstance();
    EXPECT_TRUE(input.keysDown().empty());
    script->pressKey(ql::key::PAUSE);
    script->pressKey(ql::key::LEFT_SHIFT);
    script->pressKey(ql::key::A);
    script->pressButton(4);
    script->pressButton(1);
    // keysDown lists held keys by ascending number, not press order: A (0), then LEFT_SHIFT, then
    // PAUSE.
    EXPECT_EQ(input.keysDown(), (std::vector<int>{ql::key::A, ql::key::LEFT_SHIFT, ql::key::PAUSE}));
    // Buttons come sorted the same way, 1 before 4, though 4 was pressed first.
    EXPECT_EQ(input.buttonsDown(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(input.isKeyDown(ql::key::LEFT_SHIFT));
    EXPECT_FALSE(input.isKeyDown(ql::key::RIGHT_SHIFT));
    // Numbers no key has are never down, whatever a source says about them.
    script->pressKey(ql::key::LAST + 1);
    script->pressKey(ql::key::UNKNOWN);
    EXPECT_FALSE(input.isKeyDown(ql::key::LAST + 1));
    EXPECT_FALSE(input.isKeyDown(ql::key::UNKNOWN));
    EXPECT_FALSE(input.isButtonDown(5));
    script->releaseKey(ql::key::A);
    // Releasing A drops it and keeps the rest in order.
    EXPECT_EQ(input.keysDown(), (std::vector<int>{ql::key::LEFT_SHIFT, ql::key::PAUSE}));
}
