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
        listener = std::make_unique<RecordingObject>("listener", &journal);
    }

    // What one poll delivered, as "keyboard <key> <action>" / "mouse <button> <action>".
    std::vector<std::string> poll() {
        journal.clear();
        ql::InputManager::getInstance().pollInput();
        std::vector<std::string> lines;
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
    EXPECT_EQ(poll(), (Lines{"keyboard 3 0", "keyboard 0 0", "keyboard 0 2"}));
    EXPECT_EQ(poll(), (Lines{"keyboard 0 2"}));
}

TEST_F(InputTest, SpaceUnderAHeldWalkingKeyShowsOnlyItsPressAndRelease) {
    script->pressKey(ql::key::D);
    poll();
    script->pressKey(ql::key::SPACE);
    EXPECT_EQ(poll(), (Lines{"keyboard 57 0", "keyboard 3 2"}));
    EXPECT_EQ(poll(), (Lines{"keyboard 3 2"}));
    script->releaseKey(ql::key::SPACE);
    EXPECT_EQ(poll(), (Lines{"keyboard 57 1", "keyboard 3 2"}));
}

TEST_F(InputTest, AHeldClickGivesTheWindowEventThenTheHeldButton) {
    script->moveMouse(Vector(100, 200));
    script->pressButton(0);
    EXPECT_EQ(poll(), (Lines{"mouse -1 2", "mouse -1 1", "mouse 0 1"}));
    EXPECT_EQ(poll(), (Lines{"mouse 0 1"}));
    script->releaseButton(0);
    EXPECT_EQ(poll(), Lines{});
}

TEST_F(InputTest, MouseEventsCarryThePositionAtPollTimeInPixels) {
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
    EXPECT_EQ(positions.seen, (std::vector<Vector>{Vector(640, 480), Vector(640, 480)}));
}

TEST_F(InputTest, OtherWindowEventsAreDiscarded) {
    for (sf::Event::EventType type : {sf::Event::Closed, sf::Event::Resized, sf::Event::LostFocus,
                                      sf::Event::TextEntered, sf::Event::MouseWheelScrolled}) {
        sf::Event event{};
        event.type = type;
        script->queueEvent(event);
    }
    EXPECT_EQ(poll(), Lines{});
}

TEST_F(InputTest, AKeyHeldForManyFramesGivesOnePress) {
    script->pressKey(ql::key::A);
    int presses = 0;
    for (int frame = 0; frame < 10; ++frame)
        for (const std::string& line : poll())
            if (line == "keyboard 0 0") ++presses;
    EXPECT_EQ(presses, 1);
}

TEST_F(InputTest, StartUpRefusesWithoutAStartedDisplay) {
    EXPECT_EQ(ql::InputManager::getInstance().startUp(), -1);
    EXPECT_FALSE(ql::InputManager::getInstance().isStarted());
}

// Their type strings are pinned in EventTypeTest.cpp.
TEST(InputEvents, FreshEventsHoldTheirDefaults) {
    ql::EventKeyboard keyboard;
    EXPECT_EQ(keyboard.key, -1);
    EXPECT_EQ(keyboard.action, -1);
    ql::EventMouse mouse;
    EXPECT_EQ(mouse.action, -1);
    EXPECT_EQ(mouse.button, -1);
    EXPECT_EQ(mouse.position, Vector(0, 0));
    EXPECT_EQ(ql::EventStep(2).stepCount, 2);
}

} // namespace
