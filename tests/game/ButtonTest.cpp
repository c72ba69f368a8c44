// Buttons and the walls, platforms and spikes they switch, driven frame by
// frame through the real loop.
#include "Button.h"
#include "CellGrid.h"
#include "DisplayManager.h"
#include "EngineEvents.h"
#include "GameEvents.h"
#include "GameManager.h"
#include "LevelFormat.h"
#include "LevelParser.h"
#include "MovingPlatform.h"
#include "MovingWall.h"
#include "ResourceManager.h"
#include "Spike.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Touches a target during its step handler, whenever asked to.
class Toucher : public ql::Object {
public:
    // Starts SOFT and far off at (70,2), so it touches nothing until its step handler moves it
    // onto the target.
    explicit Toucher(const ql::Vector& target) : target(target) {
        setSolidity(ql::SOFT);
        setPosition(ql::Vector(70, 2));
    }
    int eventHandler(const ql::Event* event) override {
        // touches 0 means idle; a positive count is spent one per step, and a negative one is
        // never decremented, so it fires every frame.
        if (event->getType() != ql::EventStep::TYPE || touches == 0) return 0;
        if (touches > 0) --touches;
        // Going through moveObject, not setPosition, is what raises a collision with whatever lies
        // at the target.
        ql::WorldManager::getInstance().moveObject(this, target);
        return 1;
    }
    ql::Vector target;
    int touches = 0; // -1: every frame
};

// Counts the EventButton broadcasts it hears, with their positions.
class ButtonListener : public ql::Object {
public:
    // GHOST so it only hears broadcasts and never collides.
    ButtonListener() { setSolidity(ql::GHOST); }
    int eventHandler(const ql::Event* event) override {
        if (event->getType() != EventButton::TYPE) return 0;
        heard.push_back(static_cast<const EventButton*>(event)->triggerPosition);
        return 0;
    }
    std::vector<ql::Vector> heard;
};

// HEADER_LINES blank lines, then a player spawn, a finish and a six-cell ledge. The ledge is
// levelObjects[0], so the tests find the body's first record at index 1.
std::string level(const std::string& body) {
    const std::string text(LevelFormat::HEADER_LINES, '\n');
    // The player stands far from every button, on its own ledge.
    return text + "eol\nspawn 2,10\nfin 75,2\nhorizontal\nhlength 6\nhpos 0,12\neoh\n" + body;
}

// btrigs is taken from the trigger count, followed by one ptrig line per trigger.
std::string buttonRecord(const char* position, int releaseDelay, std::vector<const char*> triggers) {
    std::string text = std::string("button\nbpos ") + position + "\nbtime " + std::to_string(releaseDelay) +
                       "\nbtrigs " + std::to_string(triggers.size()) + "\n";
    for (const char* trigger : triggers) text += std::string("ptrig ") + trigger + "\n";
    return text + "eob\n";
}

// The keyword chooses the record kind: the tests get a MovingWall from "moving" and a
// MovingPlatform from "movingp".
std::string movingRecord(const char* keyword, int length, int invisible, int retrigger,
                         const char* position) {
    return std::string(keyword) + "\nmlength " + std::to_string(length) + "\nminvis " +
           std::to_string(invisible) + "\nmtriggers " + std::to_string(retrigger) + "\nmpos " + position +
           "\neom\n";
}

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::startHeadless();
        parser = &LevelParser::getInstance();
    }

    void load(const std::string& body) {
        parser->loadLevel(testsupport::writeFile("buttons.txt", level(body)));
    }

    template <class T>
    T* levelObject(int index) {
        return dynamic_cast<T*>(parser->levelObjects[index]);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) ql::GameManager::getInstance().frame();
    }

    LevelParser* parser = nullptr;
};

// Only mtriggers 1 flips the wall on every press. Any other value, 0, 2 or -1, flips it once and
// then ignores later presses.
TEST_F(ButtonTest, VisibilityAndRetriggerTable) {
    struct Row {
        int invisible;
        int retrigger;
        // Wall invisible: at first, pressed, released, pressed again, released again.
        std::vector<bool> states;
    };
    const Row rows[] = {
        {0, 1, {false, true, false, true, false}},  // a door
        {1, 1, {true, false, true, false, true}},   // a bridge
        {0, 0, {false, true, true, true, true}},    // opens for good
        {1, 0, {true, false, false, false, false}}, // appears for good
        {0, 2, {false, true, true, true, true}},    // anything but 1 is one-shot
        {1, -1, {true, false, false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("minvis " + std::to_string(row.invisible) + ", mtriggers " +
                     std::to_string(row.retrigger));
        // Clearing plus one frame removes the previous row's objects before the next level loads.
        parser->clearLevel();
        frames(1); // the previous row's objects leave the world
        load(buttonRecord("30,21", 2, {"50,18"}) +
             movingRecord("moving", 4, row.invisible, row.retrigger, "50,18"));
        Toucher toucher(ql::Vector(30, 21));
        auto* wall = levelObject<MovingWall>(2);
        ASSERT_NE(wall, nullptr);

        std::vector<bool> seen{wall->invisible};
        // Each press touches for one frame, then waits five frames, past the release delay of 2,
        // so the button is up before the next press.
        for (int press = 0; press < 2; ++press) {
            toucher.touches = 1;
            frames(1);
            seen.push_back(wall->invisible);
            frames(5); // well past the release delay
            seen.push_back(wall->invisible);
        }
        EXPECT_EQ(seen, row.states);
        // Solidity tracks visibility: GHOST while invisible, SOLID while shown.
        EXPECT_EQ(wall->getSolidity(), wall->invisible ? ql::GHOST : ql::SOLID);
    }
}

TEST_F(ButtonTest, ComesUpReleaseDelayFramesAfterTheLastContact) {
    // A contact made during the step counts from that frame; one made by the
    // move pass (after the button's step) costs one frame more.
    Toucher stepToucher(ql::Vector(30, 21));
    load(buttonRecord("30,21", 3, {}));
    auto* button = levelObject<Button>(1);
    ASSERT_NE(button, nullptr);

    stepToucher.touches = 1;
    int frame = 0;
    frames(1);
    EXPECT_TRUE(button->pressed);
    while (button->pressed && frame < 20) frames(1), ++frame;
    EXPECT_EQ(frame, 3);

    // A mover driven by its velocity, stopped at its first contact.
    class Faller : public ql::Object {
    public:
        // Falls two rows a frame from (30,19) onto the button at (30,21), so its contact comes
        // from the move pass.
        Faller() {
            setSolidity(ql::SOFT);
            setPosition(ql::Vector(30, 19));
            setVelocity(ql::Vector(0, 2));
        }
        int eventHandler(const ql::Event* event) override {
            // Zeroing the velocity at the first collision means no later move can touch the button
            // again.
            if (event->getType() == ql::EventCollision::TYPE) setVelocity(ql::Vector(0, 0));
            return 0;
        }
    } faller;
    frames(1);
    EXPECT_TRUE(button->pressed);
    frame = 0;
    while (button->pressed && frame < 20) frames(1), ++frame;
    // The move-pass contact holds the button down one frame longer than the step contact did (4
    // against 3).
    EXPECT_EQ(frame, 4);
}

TEST_F(ButtonTest, ZeroDelayTouchedEveryFrameBroadcastsTwicePerFrame) {
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    ASSERT_EQ(resources.loadSound("Resources/sounds/268108__kestrimo__button-tick.wav", "button"), 0);
    int sounds = 0;
    resources.setSoundObserver([&](const std::string& name) { sounds += name == EventButton::TYPE; });

    load(buttonRecord("30,21", 0, {"50,18"}));
    ButtonListener listener;
    Toucher toucher(ql::Vector(30, 21));
    toucher.touches = -1;
    // The first frame only presses the button down; its events are cleared so the count covers
    // steady state.
    frames(1); // the first contact: down only
    listener.heard.clear();
    sounds = 0;

    frames(10);
    // With zero delay, each of the 10 frames releases and re-presses the button. That gives 2
    // broadcasts and 2 sounds per frame, all naming (50,18).
    EXPECT_EQ(listener.heard.size(), 20u);
    EXPECT_EQ(sounds, 20);
    for (const ql::Vector& heard : listener.heard) EXPECT_EQ(heard, ql::Vector(50, 18));
    resources.setSoundObserver(nullptr);
}

TEST_F(ButtonTest, ButtonWithoutTriggersStillGoesDownAndUp) {
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    resources.loadSound("Resources/sounds/268108__kestrimo__button-tick.wav", "button");
    std::vector<std::string> played;
    resources.setSoundObserver([&](const std::string& name) { played.push_back(name); });

    load(buttonRecord("30,21", 1, {}));
    ButtonListener listener;
    Toucher toucher(ql::Vector(30, 21));
    auto* button = levelObject<Button>(1);
    ASSERT_NE(button, nullptr);
    // Sprite frame 0 is up, 1 is down.
    EXPECT_EQ(button->getSpriteIndex(), 0);

    toucher.touches = 1;
    frames(1);
    EXPECT_TRUE(button->pressed);
    EXPECT_EQ(button->getSpriteIndex(), 1);
    frames(3);
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(button->getSpriteIndex(), 0);
    // One sound going down and one coming up, but no broadcast, because there is no trigger to
    // name.
    EXPECT_EQ(played, (std::vector<std::string>{"button", "button"}));
    EXPECT_TRUE(listener.heard.empty());
    resources.setSoundObserver(nullptr);
}

TEST_F(ButtonTest, TriggerWorksOnlyTheObjectStandingExactlyThere) {
    // The release delay of 50 keeps the button down for the whole test, so nothing flips back.
    load(buttonRecord("30,21", 50, {"50,18"}) + movingRecord("moving", 4, 0, 1, "50,18") +
         movingRecord("moving", 4, 0, 1, "50,19") + movingRecord("moving", 3, 0, 1, "50,17") +
         movingRecord("movingp", 4, 0, 1, "48,18") + movingRecord("movingp", 2, 0, 1, "50,18"));
    Toucher toucher(ql::Vector(30, 21));
    toucher.touches = 1;
    frames(1);
    // Only records whose own position is exactly 50,18 flip: the wall at index 2 and the platform
    // at index 6. Neighbours that merely cover that cell are left alone.
    EXPECT_TRUE(levelObject<MovingWall>(2)->invisible);
    EXPECT_FALSE(levelObject<MovingWall>(3)->invisible);
    EXPECT_FALSE(levelObject<MovingWall>(4)->invisible); // its column passes through 50,18
    EXPECT_FALSE(levelObject<MovingPlatform>(5)->invisible);
    EXPECT_TRUE(levelObject<MovingPlatform>(6)->invisible);
}

// A one-shot wall named by two buttons flips on the first press only; later presses by either
// button leave toggleCount at 1.
TEST_F(ButtonTest, OneShotWallNamedByTwoButtons) {
    load(buttonRecord("20,21", 2, {"50,18"}) + buttonRecord("30,21", 2, {"50,18"}) +
         movingRecord("moving", 4, 0, 0, "50,18"));
    auto* wall = levelObject<MovingWall>(3);
    ASSERT_NE(wall, nullptr);
    Toucher first(ql::Vector(20, 21));
    Toucher second(ql::Vector(30, 21));

    second.touches = 1;
    frames(1);
    EXPECT_TRUE(wall->invisible);
    frames(5);
    first.touches = 1;
    frames(6);
    second.touches = 1;
    frames(6);
    EXPECT_TRUE(wall->invisible);
    EXPECT_EQ(wall->toggleCount, 1);
}

// Both records start invisible (minvis 1), so neither is drawn and the probe walks through.
TEST_F(ButtonTest, AbsentWallIsUnseenPassableAndStillObeys) {
    load(movingRecord("moving", 3, 1, 1, "50,10") + movingRecord("movingp", 3, 1, 1, "10,5"));
    auto* wall = levelObject<MovingWall>(1);
    ql::CellGrid grid;
    ql::DisplayManager::getInstance().setRecorder(&grid);
    frames(1);
    for (int row = 10; row < 13; ++row) EXPECT_EQ(grid.charAt(50, row), ' ');
    EXPECT_EQ(grid.rowText(5).find('#'), std::string::npos);

    ql::Object probe;
    probe.setPosition(ql::Vector(48, 11));
    EXPECT_EQ(ql::WorldManager::getInstance().moveObject(&probe, ql::Vector(50, 11)), 0);
    // The move succeeded, so the probe is put back before the second attempt.
    probe.setPosition(ql::Vector(48, 11));

    // The broadcast is handled at once: the wall is visible before any frame runs.
    ql::WorldManager::getInstance().broadcast(EventButton(ql::Vector(50, 10)));
    EXPECT_FALSE(wall->invisible);
    frames(1);
    for (int row = 10; row < 13; ++row) {
        EXPECT_EQ(grid.charAt(50, row), '#');
        EXPECT_EQ(grid.colorAt(50, row), ql::BLUE);
    }
    // Now visible and SOLID, the wall refuses the same move.
    EXPECT_EQ(ql::WorldManager::getInstance().moveObject(&probe, ql::Vector(50, 11)), -1);
    ql::DisplayManager::getInstance().setRecorder(nullptr);
}

// The spike at the trigger position leaves the world; the one at 52,18 stays.
TEST_F(ButtonTest, ButtonTakesASpikeAway) {
    load(buttonRecord("30,21", 50, {"50,18"}) + "spike\nsdir 0\nspos 50,18\neos\n" +
         "spike\nsdir 0\nspos 52,18\neos\n");
    ql::Object* spike = parser->levelObjects[2];
    ql::Object* other = parser->levelObjects[3];
    ASSERT_EQ(spike->getType(), "Spike");
    Toucher toucher(ql::Vector(30, 21));
    toucher.touches = 1;
    frames(1);
    const ql::ObjectArray world = ql::WorldManager::getInstance().getAllObjects();
    EXPECT_FALSE(world.contains(spike));
    EXPECT_TRUE(world.contains(other));
}

// Without the button sprite a warning is logged and the button falls back to a 1 by 1 SOFT box at
// altitude 1, yet it still triggers the wall.
TEST_F(ButtonTest, MissingSpriteWarnsAndButtonWorksUnseen) {
    load(buttonRecord("30,21", 2, {"50,18"}) + movingRecord("moving", 2, 0, 1, "50,18"));
    const std::vector<std::string> log = testsupport::logMessages();
    EXPECT_NE(std::find(log.begin(), log.end(), "Button::Button(): Warning! Sprite 'button' not found"),
              log.end());
    auto* button = levelObject<Button>(1);
    EXPECT_EQ(button->getBox().horizontal, 1.0f);
    EXPECT_EQ(button->getBox().vertical, 1.0f);
    EXPECT_EQ(button->getSolidity(), ql::SOFT);
    EXPECT_EQ(button->getAltitude(), 1);
    Toucher toucher(ql::Vector(30, 21));
    toucher.touches = 1;
    frames(1);
    EXPECT_TRUE(levelObject<MovingWall>(2)->invisible);
}

TEST_F(ButtonTest, SpriteGivesTheBoxAndTheFrames) {
    // With the sprite loaded the box takes its 3 by 1 size and slowdown 0.
    ASSERT_EQ(ql::ResourceManager::getInstance().loadSprite("Resources/sprites/button-spr.txt", "button"), 0);
    load(buttonRecord("30,21", 2, {}));
    auto* button = levelObject<Button>(1);
    EXPECT_EQ(button->getBox().horizontal, 3.0f);
    EXPECT_EQ(button->getBox().vertical, 1.0f);
    EXPECT_EQ(button->getSpriteSlowdown(), 0);
    ql::CellGrid grid;
    ql::DisplayManager::getInstance().setRecorder(&grid);
    // Two frames let the up frame be drawn before row 21's three cells at column 30 are read.
    frames(2);
    const std::string up = grid.rowText(21).substr(30, 3);
    Toucher toucher(ql::Vector(30, 21));
    toucher.touches = 1;
    frames(1);
    const std::string down = grid.rowText(21).substr(30, 3);
    // Pressing switches the drawn frame, and the up frame is not blank.
    EXPECT_NE(up, down);
    EXPECT_NE(up, "   ");
    ql::DisplayManager::getInstance().setRecorder(nullptr);
}

} // namespace
