// The exit and the title and game-over screens.
#include "CellGrid.h"
#include "DisplayManager.h"
#include "EngineEvents.h"
#include "Exit.h"
#include "GameEvents.h"
#include "GameManager.h"
#include "Keys.h"
#include "LevelParser.h"
#include "ResourceManager.h"
#include "Splash.h"
#include "Sprite.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ql::key::ENTER;

class ExitSplashTest : public ::testing::Test {
protected:
    // Each test starts headless and keeps the scripted input, so keys can be pressed and released
    // between frames.
    void SetUp() override { script = &testsupport::startHeadless(); }

    static void loadFixtureSprite(const std::string& file, const std::string& name) {
        ASSERT_EQ(
            ql::ResourceManager::getInstance().loadSprite(testsupport::testData("sprites/" + file), name), 0);
    }

    // Matches a whole log line exactly, not a substring.
    static bool logHas(const std::string& message) {
        const std::vector<std::string> log = testsupport::logMessages();
        return std::find(log.begin(), log.end(), message) != log.end();
    }

    static bool inWorld(const ql::Object* object) {
        return ql::WorldManager::getInstance().getAllObjects().contains(object);
    }

    // Press and release come in separate frames, so handlers see both a press and a release of
    // Enter.
    void pressEnter() {
        script->pressKey(ENTER);
        ql::GameManager::getInstance().frame();
        script->releaseKey(ENTER);
        ql::GameManager::getInstance().frame();
    }

    ql::ScriptedInputSource* script = nullptr;
};

TEST_F(ExitSplashTest, TitleIsCentredOnTheGrid) {
    const struct {
        const char* file;
        ql::Vector expected;
    } cases[] = {
        {"splash30x9.txt", {25, 8}},  // 40 - 15, 12 - 4
        {"splash31x3.txt", {25, 11}}, // 31 / 2 truncates to 15
    };
    // The title is placed at (40 − width/2, 12 − height/2) with truncated halves.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A later sprite of the same name is not found: each case has its own name.
        ql::ResourceManager::getInstance().shutDown();
        loadFixtureSprite(c.file, "splash");
        auto* splash = new ql::Splash;
        const ql::Sprite* sprite = splash->getSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(splash->getPosition(), c.expected);
        EXPECT_EQ(splash->getBox().horizontal, static_cast<float>(sprite->getWidth()));
        EXPECT_EQ(splash->getBox().vertical, static_cast<float>(sprite->getHeight()));
        // The title's fixed settings, checked for both picture sizes.
        EXPECT_EQ(splash->getSpriteSlowdown(), 3);
        EXPECT_EQ(splash->getTransparency(), '.');
        EXPECT_FALSE(splash->getSpriteCentered());
        EXPECT_EQ(splash->getSolidity(), ql::SOLID);
        EXPECT_EQ(splash->getAltitude(), 2);
        EXPECT_EQ(splash->getType(), "Object");
        delete splash;
    }
}

TEST_F(ExitSplashTest, TitleLeavesItsDotsUndrawn) {
    loadFixtureSprite("splash30x9.txt", "splash");
    new ql::Splash;
    ql::CellGrid grid;
    // The recorder captures one frame into grid and is cleared before grid goes out of scope.
    ql::DisplayManager::getInstance().setRecorder(&grid);
    ql::GameManager::getInstance().frame();
    ql::DisplayManager::getInstance().setRecorder(nullptr);
    // The border of dots is see-through; the inside starts at (26, 9).
    EXPECT_EQ(grid.rowText(8), std::string(80, ' '));
    // The substring covers columns 24 to 54. Column 24 lies outside the picture and 25 is a dot on
    // its border, so text starts at 26; the last space is the border at 54.
    EXPECT_EQ(grid.rowText(9).substr(24, 31), "  TITLETITLETITLETITLETITLETIT ");
    EXPECT_EQ(grid.colorAt(26, 9), ql::GREEN);
}

// The game-over event swaps the picture in place. The box takes the 20×5 size, but the position
// stays at the title's (25, 8) rather than being centred again, and the slowdown becomes 15.
TEST_F(ExitSplashTest, GameOverEventTurnsTheSplashInPlace) {
    loadFixtureSprite("splash30x9.txt", "splash");
    loadFixtureSprite("gameover20x5.txt", "gameOver");
    auto* splash = new ql::Splash;
    splash->setSpriteIndex(0);
    ql::WorldManager::getInstance().broadcast(EventGameOver());
    EXPECT_EQ(splash->getSprite(), ql::ResourceManager::getInstance().getSprite("gameOver"));
    EXPECT_EQ(splash->getPosition(), ql::Vector(25, 8));
    EXPECT_EQ(splash->getBox().horizontal, 20.0f);
    EXPECT_EQ(splash->getBox().vertical, 5.0f);
    EXPECT_EQ(splash->getSpriteSlowdown(), 15);
    EXPECT_EQ(splash->getSpriteIndex(), 0);
    delete splash;
}

TEST_F(ExitSplashTest, OnlyEnterLeavesTheTitle) {
    loadFixtureSprite("splash30x9.txt", "splash");
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(testsupport::testData("levels/sequence-one.txt"));
    auto* splash = new ql::Splash;

    // The game's other keys, and the key numbered after Enter (Backspace).
    for (int key : {ql::key::A, ql::key::ESCAPE, ql::key::SPACE, ql::key::L, ql::key::ENTER + 1}) {
        script->pressKey(key);
        ql::GameManager::getInstance().frame();
        script->releaseKey(key);
        EXPECT_TRUE(inWorld(splash)) << key;
    }
    // Every keyboard event counts as handled.
    ql::EventKeyboard other;
    other.key = ql::key::A;
    // The handler returns 1, meaning handled, even for a key the title ignores.
    EXPECT_EQ(splash->eventHandler(&other), 1);
    // Before any start, neither the level counter nor the jump sound has been set up.
    EXPECT_EQ(parser.currentLevel, -1);
    EXPECT_EQ(ql::ResourceManager::getInstance().getSound("jump"), nullptr);

    // Enter's release alone starts the game too: any action counts.
    ql::EventKeyboard release;
    release.key = ENTER;
    release.action = ql::KEY_RELEASE;
    // Broadcast without running a frame, this release alone removes the title, starts level 0 and
    // loads the jump sound.
    ql::WorldManager::getInstance().broadcast(release);
    EXPECT_FALSE(inWorld(splash));
    EXPECT_EQ(parser.currentLevel, 0);
    EXPECT_NE(ql::ResourceManager::getInstance().getSound("jump"), nullptr);
}

// Without its picture, the title logs a warning and draws only blanks, but Enter still starts the
// game.
TEST_F(ExitSplashTest, TitleWithoutItsPictureStillStartsTheGame) {
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(testsupport::testData("levels/sequence-one.txt"));
    new ql::Splash;
    EXPECT_TRUE(logHas("Splash::Splash(): Warning! Sprite 'splash' not found"));
    ql::CellGrid grid;
    ql::DisplayManager::getInstance().setRecorder(&grid);
    ql::GameManager::getInstance().frame();
    EXPECT_EQ(grid.toString().find_first_not_of(" \n"), std::string::npos);
    ql::DisplayManager::getInstance().setRecorder(nullptr);
    pressEnter();
    EXPECT_EQ(parser.currentLevel, 0);
}

TEST_F(ExitSplashTest, ExitSettingsAndMissingSprite) {
    Exit exit;
    // This exit is built before its sprite is loaded, so its box falls back to 1 wide. An exit
    // built after loading takes the sprite's 3×3 box.
    EXPECT_TRUE(logHas("Exit::Exit(): Warning! Sprite 'exit' not found"));
    EXPECT_EQ(exit.getBox().horizontal, 1.0f);
    EXPECT_EQ(exit.getSprite(), nullptr);

    ASSERT_EQ(ql::ResourceManager::getInstance().loadSprite("Resources/sprites/exit-spr.txt", "exit"), 0);
    Exit seen;
    EXPECT_EQ(seen.getBox().horizontal, 3.0f);
    EXPECT_EQ(seen.getBox().vertical, 3.0f);
    for (const Exit* e : {&exit, &seen}) {
        EXPECT_EQ(e->getType(), "Exit");
        EXPECT_EQ(e->getAltitude(), 1);
        EXPECT_EQ(e->getSolidity(), ql::SOLID);
        EXPECT_EQ(e->getSpriteSlowdown(), 0);
        EXPECT_FALSE(e->getSpriteCentered());
    }
}

TEST_F(ExitSplashTest, AnyCollisionWithThePlayerOpensTheExit) {
    LevelParser& parser = LevelParser::getInstance();
    // Ten copies of the same level let each opening advance without running out of levels.
    for (int i = 0; i < 10; ++i) parser.addLevel(testsupport::testData("levels/sequence-one.txt"));
    parser.nextLevel();
    ASSERT_EQ(parser.exit.getPosition(), ql::Vector(70, 19));
    ql::WorldManager& world = ql::WorldManager::getInstance();

    ql::Object stranger;
    // An object typed Cube shows that only the player opens the exit.
    stranger.setType("Cube");
    const struct {
        const char* name;
        ql::Object* mover;
        ql::Vector from, to;
        bool opens;
    } cases[] = {
        {"player walking right", &parser.player, {67, 19}, {69.5f, 19}, true},
        {"player falling", &parser.player, {70, 15}, {70, 18.2f}, true},
        {"exit moved onto the player", &parser.exit, {60, 19}, {69, 19}, true},
        {"a cube", &stranger, {66, 19}, {69, 19}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parser.exit.setPosition(ql::Vector(70, 19));
        // When the exit is the one moving, the player waits where the exit's move ends.
        if (c.mover == &parser.exit) parser.player.setPosition(ql::Vector(70, 19));
        c.mover->setPosition(c.from);
        const int level = parser.currentLevel;
        // moveObject runs collisions along the move, and the level advances only when the player
        // and the exit meet.
        world.moveObject(c.mover, c.to);
        EXPECT_EQ(parser.currentLevel, c.opens ? level + 1 : level);
        if (c.opens && c.mover == &parser.player) {
            // The next level put both back in place.
            EXPECT_EQ(parser.player.getPosition(), ql::Vector(5, 19));
            EXPECT_EQ(parser.exit.getPosition(), ql::Vector(70, 19));
        }
        ql::GameManager::getInstance().frame();
    }
    const ql::EventStep step(0);
    // The exit returns 0 for a step event, leaving it unhandled.
    EXPECT_EQ(parser.exit.eventHandler(&step), 0);
}

TEST_F(ExitSplashTest, GameOverScreenStaysThroughEnter) {
    loadFixtureSprite("splash30x9.txt", "splash");
    loadFixtureSprite("gameover20x5.txt", "gameOver");
    LevelParser& parser = LevelParser::getInstance();
    const ql::Sprite* gameOver = ql::ResourceManager::getInstance().getSprite("gameOver");
    parser.nextLevel(); // no level registered: straight to the game-over screen
    ASSERT_EQ(parser.currentLevel, 0);

    // Each Enter acts on the screen, yet exactly one game-over picture must remain, at the title's
    // position.
    for (int press = 0; press < 3; ++press) {
        pressEnter();
        int screens = 0;
        const ql::ObjectArray all = ql::WorldManager::getInstance().getAllObjects();
        for (int i = 0; i < all.getCount(); ++i) {
            if (all[i]->getSprite() == gameOver) {
                ++screens;
                EXPECT_EQ(all[i]->getPosition(), ql::Vector(25, 8));
            }
        }
        EXPECT_EQ(screens, 1);
    }
    // Every Enter reloads the jump sound under the same name.
    EXPECT_GE(ql::ResourceManager::getInstance().getSoundCount(), 3);
    // The level counter ends above 3 after three presses, though no level was ever registered.
    EXPECT_GT(parser.currentLevel, 3);
}

} // namespace
