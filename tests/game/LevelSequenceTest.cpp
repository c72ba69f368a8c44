// The level sequence: start-up registration, title to level, next, reload,
// game over and Escape, driven through the real frame loop.
#include "Button.h"
#include "CellGrid.h"
#include "Cube.h"
#include "DisplayManager.h"
#include "EngineEvents.h"
#include "GameEvents.h"
#include "GameManager.h"
#include "Keys.h"
#include "LevelParser.h"
#include "MovingPlatform.h"
#include "MovingWall.h"
#include "ResourceManager.h"
#include "Splash.h"
#include "Sprite.h"
#include "StartupResources.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using ql::key::ENTER;
using ql::key::ESCAPE;

// Each test starts from a headless start-up and keeps its scripted input source, which press() and
// the tests use to hold keys down while frames run through the real game loop.
class LevelSequenceTest : public ::testing::Test {
protected:
    void SetUp() override { script = &testsupport::startHeadless(); }

    // Loads a small test sprite under the given name, so showing() and the screens look it up by
    // that name; the load must return 0.
    static void loadFixtureSprite(const std::string& file, const std::string& name) {
        ASSERT_EQ(
            ql::ResourceManager::getInstance().loadSprite(testsupport::testData("sprites/" + file), name), 0);
    }

    static std::string fixtureLevel(const std::string& name) {
        return testsupport::testData("levels/" + name);
    }

    static void frame() { ql::GameManager::getInstance().frame(); }

    // The key is released only after the frame has run, so that frame sees it held; the release
    // itself is seen by the next frame.
    void press(int key) {
        script->pressKey(key);
        frame();
        script->releaseKey(key);
    }

    // The world's objects showing the sprite of that name.
    static std::vector<ql::Object*> showing(const std::string& name) {
        // getSprite gives null when no sprite has that name; the sprite check keeps objects
        // without a sprite from matching a null sprite, so an unknown name finds nothing.
        const ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite(name);
        std::vector<ql::Object*> found;
        const ql::ObjectArray all = ql::WorldManager::getInstance().getAllObjects();
        for (int i = 0; i < all.getCount(); ++i)
            if (sprite && all[i]->getSprite() == sprite) found.push_back(all[i]);
        return found;
    }

    // Gives the first level object whose type name matches, cast to T; the result is null when no
    // object has that type or when the cast fails.
    template <class T>
    static T* levelObject(const std::string& type) {
        const ql::ObjectArray& objects = LevelParser::getInstance().levelObjects;
        for (int i = 0; i < objects.getCount(); ++i)
            if (objects[i]->getType() == type) return dynamic_cast<T*>(objects[i]);
        return nullptr;
    }

    ql::ScriptedInputSource* script = nullptr;
};

// The path table runs in play order, not file order: challenge 2 comes before challenge 1 at 13
// and 14 and again at 22 and 23. currentLevel -1 is the title screen.
TEST_F(LevelSequenceTest, StartUpRegistersTheLevelsInPlayOrder) {
    StartupResources::registerLevels();
    const LevelParser& parser = LevelParser::getInstance();
    ASSERT_EQ(parser.levelCount, 24);
    EXPECT_EQ(parser.currentLevel, -1);
    EXPECT_EQ(parser.levels[0], "Resources/levels/Alpha Level 1.txt");
    EXPECT_EQ(parser.levels[2], "Resources/levels/Platform Challenge 1.txt");
    EXPECT_EQ(parser.levels[6], "Resources/levels/Alpha Level 8.txt");
    EXPECT_EQ(parser.levels[13], "Resources/levels/Time Challenge 2.txt");
    EXPECT_EQ(parser.levels[14], "Resources/levels/Time Challenge 1.txt");
    EXPECT_EQ(parser.levels[22], "Resources/levels/Spring Belt Challenge 2.txt");
    EXPECT_EQ(parser.levels[23], "Resources/levels/Spring Belt Challenge 1.txt");
    // The entry just past the 24 registered paths is empty.
    EXPECT_EQ(parser.levels[24], "");
    // The player and the exit wait out of view.
    EXPECT_EQ(parser.player.getPosition(), ql::Vector(-10, -10));
    EXPECT_EQ(parser.exit.getPosition(), ql::Vector(-10, -10));
    // The sequence itself is the first object of the world, a solid cell at (0, 0).
    EXPECT_EQ(ql::WorldManager::getInstance().getAllObjects()[0], &parser);
    EXPECT_EQ(parser.getSolidity(), ql::SOLID);
}

// Every sprite in the manifest must load without a log message; the paths at 8 and 18 are checked
// exactly as written in the manifest.
TEST_F(LevelSequenceTest, StartUpLoadsTheManifest) {
    StartupResources::loadResources();
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    for (const StartupResources::Entry& sprite : StartupResources::SPRITES)
        EXPECT_NE(resources.getSprite(sprite.name), nullptr) << sprite.name;
    EXPECT_EQ(resources.getSpriteCount(), 19);
    EXPECT_TRUE(testsupport::logMessages().empty());
    for (const char* sound : {"fire", "button", "push", "spring", "kill"})
        EXPECT_NE(resources.getSound(sound), nullptr) << sound;
    // "jump" is not loaded at start-up; once a level has started it is (see the check after Enter
    // below).
    EXPECT_EQ(resources.getSound("jump"), nullptr);
    EXPECT_EQ(StartupResources::SPRITES[8].path, std::string("Resource/sprites/magnet-spr.txt"));
    EXPECT_EQ(StartupResources::SPRITES[18].path, std::string("vGameOver.txt"));
}

// A folder with none of the sprites is no game: start-up says so (the game
// then stops with a message) instead of playing on in a black window.
TEST_F(LevelSequenceTest, StartUpWithoutAnySpriteFailsAndRegistersNoLevel) {
    // Inside an empty folder the relative resource paths find nothing, so load returns -1, no
    // sprite is loaded and no level is registered.
    std::filesystem::create_directory("nothing");
    ASSERT_EQ(chdir("nothing"), 0);
    EXPECT_EQ(StartupResources::load(), -1);
    EXPECT_EQ(ql::ResourceManager::getInstance().getSpriteCount(), 0);
    EXPECT_EQ(LevelParser::getInstance().levelCount, 0);
    // Going back to the parent folder lets a second load succeed and register all LEVEL_COUNT
    // paths.
    ASSERT_EQ(chdir(".."), 0);
    EXPECT_EQ(StartupResources::load(), 0);
    EXPECT_EQ(LevelParser::getInstance().levelCount, StartupResources::LEVEL_COUNT);
}

// The recorder grid catches what each frame draws, so the checks below read the screen rather than
// object state.
TEST_F(LevelSequenceTest, EnterOnTheTitleStartsLevelZeroInTheSameFrame) {
    StartupResources::loadResources();
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(fixtureLevel("sequence-one.txt"));
    parser.addLevel(fixtureLevel("sequence-two.txt"));
    new ql::Splash;
    ql::CellGrid grid;
    ql::DisplayManager::getInstance().setRecorder(&grid);

    // Row 22 is where level 0's floor appears later; on the title it is still blank.
    press(0); // another key leaves the title up
    EXPECT_EQ(showing("splash").size(), 1u);
    EXPECT_EQ(grid.charAt(0, 22), ' ');

    script->pressKey(ENTER);
    frame();
    EXPECT_TRUE(showing("splash").empty());
    EXPECT_EQ(parser.currentLevel, 0);
    // The exit at (70, 19) comes from the first fixture level, which shows its file was read
    // within this frame.
    EXPECT_EQ(parser.exit.getPosition(), ql::Vector(70, 19));
    // That very frame already shows level 0 and no title.
    EXPECT_EQ(grid.rowText(22), std::string(80, '#'));
    // The title covered rows 6 to 18; the player and the exit stand below.
    for (int row = 0; row < 19; ++row) EXPECT_EQ(grid.rowText(row), std::string(80, ' ')) << row;
    EXPECT_NE(ql::ResourceManager::getInstance().getSound("jump"), nullptr);
    // The grid is a local, so the recorder is detached before it goes out of scope.
    ql::DisplayManager::getInstance().setRecorder(nullptr);
}

TEST_F(LevelSequenceTest, NextLoadsTheFollowingFileAndDropsTheOldObjects) {
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(fixtureLevel("sequence-one.txt"));
    parser.addLevel(fixtureLevel("sequence-two.txt"));
    // From -1, nextLevel loads index 0, whose only object is a horizontal wall.
    parser.nextLevel();
    ASSERT_EQ(parser.levelObjects.getCount(), 1);
    ql::Object* floor = parser.levelObjects[0];
    EXPECT_EQ(floor->getType(), "HorizontalWall");

    // The broadcast advances to index 1 at once: the new level's wall is read while the old floor
    // is only queued for deletion.
    ql::WorldManager::getInstance().broadcast(EventNextLevel());
    EXPECT_EQ(parser.currentLevel, 1);
    EXPECT_EQ(parser.player.getPosition(), ql::Vector(10, 15));
    EXPECT_EQ(parser.exit.getPosition(), ql::Vector(60, 15));
    ASSERT_EQ(parser.levelObjects.getCount(), 1);
    EXPECT_EQ(parser.levelObjects[0]->getType(), "VerticalWall");
    // Both levels share the world until the deletion pass.
    EXPECT_TRUE(ql::WorldManager::getInstance().pendingDeletions().contains(floor));
    EXPECT_TRUE(ql::WorldManager::getInstance().getAllObjects().contains(floor));
    // The frame's deletion pass removes the old floor; the new wall stays.
    frame();
    EXPECT_FALSE(ql::WorldManager::getInstance().getAllObjects().contains(floor));
    EXPECT_TRUE(ql::WorldManager::getInstance().getAllObjects().contains(parser.levelObjects[0]));
}

// A path equal to the current one is still loaded again: the player, moved to (30, 3) in between,
// goes back to the file's (10, 15), and the index moves on to 1.
TEST_F(LevelSequenceTest, SamePathTwicePlaysTwice) {
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(fixtureLevel("sequence-two.txt"));
    parser.addLevel(fixtureLevel("sequence-two.txt"));
    parser.nextLevel();
    parser.player.setPosition(ql::Vector(30, 3));
    parser.nextLevel();
    EXPECT_EQ(parser.currentLevel, 1);
    EXPECT_EQ(parser.player.getPosition(), ql::Vector(10, 15));
}

TEST_F(LevelSequenceTest, ReloadRebuildsTheLevelFromItsFile) {
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(fixtureLevel("sequence-one.txt"));
    parser.addLevel(fixtureLevel("reload.txt"));
    parser.nextLevel();
    parser.nextLevel();
    // The frame deletes level 0's objects before the reload test counts the world.
    frame();
    ASSERT_EQ(parser.currentLevel, 1);

    auto* button = levelObject<Button>("Button");
    auto* door = levelObject<MovingWall>("MovingWall");
    auto* bridge = levelObject<MovingPlatform>("MovingPlatform");
    ql::Object* cube = levelObject<ql::Object>("Cube");
    ASSERT_TRUE(button && door && bridge && cube);
    ASSERT_FALSE(door->invisible);
    ASSERT_TRUE(bridge->invisible);

    // Play a little: press the button, shift the cube, move the player.
    ql::Object presser;
    presser.setSolidity(ql::SOFT);
    ql::WorldManager::getInstance().moveObject(&presser, ql::Vector(30, 21));
    ASSERT_TRUE(button->pressed);
    ASSERT_TRUE(door->invisible);
    ASSERT_FALSE(bridge->invisible);
    cube->setPosition(ql::Vector(40, 3));
    parser.player.setPosition(ql::Vector(33, 4));
    parser.player.horizontalSpeed = 0.9f;
    parser.player.verticalSpeed = 1.3f;
    // The presser leaves the button, so nothing stands on the rebuilt button and it starts
    // unpressed.
    presser.setPosition(ql::Vector(-20, -20));
    // The count is taken with the presser alive, and the later count includes it as well, so the
    // two agree only when the old level's objects are replaced one for one.
    const int worldBefore = ql::WorldManager::getInstance().getAllObjects().getCount();

    // Reload reads the current path again: the player is reset to the file's start with zero
    // speed, and every object is new, in the state the file gives it.
    ql::WorldManager::getInstance().broadcast(EventReload());
    EXPECT_EQ(parser.currentLevel, 1);
    EXPECT_EQ(parser.player.getPosition(), ql::Vector(5, 19));
    EXPECT_EQ(parser.player.horizontalSpeed, 0.0f);
    EXPECT_EQ(parser.player.verticalSpeed, 0.0f);
    EXPECT_EQ(parser.exit.getPosition(), ql::Vector(70, 19));

    auto* newButton = levelObject<Button>("Button");
    auto* newDoor = levelObject<MovingWall>("MovingWall");
    auto* newBridge = levelObject<MovingPlatform>("MovingPlatform");
    ql::Object* newCube = levelObject<ql::Object>("Cube");
    ASSERT_TRUE(newButton && newDoor && newBridge && newCube);
    EXPECT_NE(newButton, button);
    EXPECT_FALSE(newButton->pressed);
    EXPECT_EQ(newButton->getSpriteIndex(), 0);
    EXPECT_FALSE(newDoor->invisible);
    EXPECT_EQ(newDoor->getSolidity(), ql::SOLID);
    EXPECT_TRUE(newBridge->invisible);
    EXPECT_EQ(newBridge->getSolidity(), ql::GHOST);
    EXPECT_EQ(newCube->getPosition(), ql::Vector(20, 17));

    frame();
    // The old level's five objects are gone, the new level's five are in.
    EXPECT_EQ(ql::WorldManager::getInstance().getAllObjects().getCount(), worldBefore);
    EXPECT_FALSE(ql::WorldManager::getInstance().getAllObjects().contains(button));
}

// Reload does nothing on the title, nothing past the table, and inside the table it reads whatever
// path is stored, even an empty one.
TEST_F(LevelSequenceTest, ReloadOutsideTheLevelsLoadsNothing) {
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(fixtureLevel("sequence-one.txt"));
    const int objects = ql::WorldManager::getInstance().getAllObjects().getCount();
    const size_t logged = testsupport::logMessages().size();

    // On the title screen (the player's restart key raises it there too).
    ql::WorldManager::getInstance().broadcast(EventReload());
    EXPECT_EQ(parser.levelObjects.getCount(), 0);
    EXPECT_EQ(ql::WorldManager::getInstance().getAllObjects().getCount(), objects);
    EXPECT_EQ(parser.player.getPosition(), ql::Vector(-10, -10));
    EXPECT_EQ(testsupport::logMessages().size(), logged);

    // Beyond the table of paths (the game-over screen of a long game) nothing
    // is read at all.
    for (int index : {MAX_LEVELS, MAX_LEVELS + 7, 2147483647}) {
        parser.startLevel(index);
        ASSERT_EQ(parser.currentLevel, index);
        const size_t before = testsupport::logMessages().size();
        ql::WorldManager::getInstance().broadcast(EventReload());
        EXPECT_EQ(testsupport::logMessages().size(), before) << index;
        EXPECT_EQ(parser.levelObjects.getCount(), 0);
    }

    // On the game-over screen within the table: the empty path is tried.
    parser.startLevel(1);
    ASSERT_EQ(parser.currentLevel, 1);
    const size_t before = testsupport::logMessages().size();
    ql::WorldManager::getInstance().broadcast(EventReload());
    const std::vector<std::string> log = testsupport::logMessages();
    ASSERT_EQ(log.size(), before + 1);
    EXPECT_EQ(log.back(), "No end level token.");
    EXPECT_EQ(parser.player.getPosition(), ql::Vector(-10, -10));
}

// The small fixture pictures make the drawn screen easy to check: the game-over picture is 20 by
// 5.
TEST_F(LevelSequenceTest, PastTheLastLevelTheGameOverPictureTakesTheTitlesPlace) {
    loadFixtureSprite("splash30x9.txt", "splash");
    loadFixtureSprite("gameover20x5.txt", "gameOver");
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(fixtureLevel("sequence-one.txt"));
    new ql::Splash;
    press(ENTER);
    ASSERT_EQ(parser.currentLevel, 0);

    ql::WorldManager::getInstance().broadcast(EventNextLevel());
    EXPECT_EQ(parser.currentLevel, 1);
    EXPECT_EQ(parser.player.getPosition(), ql::Vector(-10, -10));
    EXPECT_EQ(parser.exit.getPosition(), ql::Vector(-10, -10));
    const std::vector<ql::Object*> screens = showing("gameOver");
    ASSERT_EQ(screens.size(), 1u);
    // Placed at (25, 8), the 20-by-5 picture covers columns 25 to 44 and rows 8 to 12; the cut
    // below takes columns 24 to 45 and rows 7 to 13, so a blank border of one cell surrounds the
    // Gs.
    EXPECT_EQ(screens[0]->getPosition(), ql::Vector(25, 8));

    ql::CellGrid grid;
    ql::DisplayManager::getInstance().setRecorder(&grid);
    frame();
    std::string picture;
    for (int row = 7; row < 14; ++row) picture += grid.rowText(row).substr(24, 22) + "\n";
    EXPECT_EQ(picture, "                      \n"
                       " GGGGGGGGGGGGGGGGGGGG \n"
                       " GGGGGGGGGGGGGGGGGGGG \n"
                       " GGGGGGGGGGGGGGGGGGGG \n"
                       " GGGGGGGGGGGGGGGGGGGG \n"
                       " GGGGGGGGGGGGGGGGGGGG \n"
                       "                      \n");
    // The old level is gone: nothing else is drawn.
    EXPECT_EQ(grid.rowText(22), std::string(80, ' '));

    // Enter on the game-over screen keeps that screen up and does not bring back the title.
    press(ENTER);
    EXPECT_EQ(showing("gameOver").size(), 1u);
    EXPECT_TRUE(showing("splash").empty());
    ql::DisplayManager::getInstance().setRecorder(nullptr);
}

TEST_F(LevelSequenceTest, NoLevelsGoesStraightToGameOver) {
    loadFixtureSprite("splash30x9.txt", "splash");
    loadFixtureSprite("gameover20x5.txt", "gameOver");
    // The result is unused; the sequence exists before the title appears, so with no path
    // registered Enter leads straight to game over.
    LevelParser::getInstance();
    new ql::Splash;
    press(ENTER);
    EXPECT_EQ(showing("gameOver").size(), 1u);
    EXPECT_TRUE(showing("splash").empty());
}

// A single helper checks Escape in each of the three states: the title, a level and game over.
TEST_F(LevelSequenceTest, EscapeEndsTheLoopAfterTheCurrentFrameInEveryState) {
    loadFixtureSprite("splash30x9.txt", "splash");
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(fixtureLevel("sequence-one.txt"));
    ql::GameManager& game = ql::GameManager::getInstance();
    new ql::Splash;

    const auto escape = [&](const char* state, int level) {
        SCOPED_TRACE(state);
        ASSERT_EQ(parser.currentLevel, level);
        // The flag is cleared first, so a true flag after run() can only come from this Escape.
        game.setGameOver(false);
        script->pressKey(ESCAPE);
        game.run(); // returns after exactly one frame
        EXPECT_EQ(game.getStepCount(), 1);
        EXPECT_TRUE(game.getGameOver());
        script->releaseKey(ESCAPE);
        // Running a frame for the release means the next state starts with Escape up.
        frame(); // the release
    };
    escape("title", -1);
    press(ENTER);
    escape("level", 0);
    ql::WorldManager::getInstance().broadcast(EventNextLevel());
    escape("game over", 1);
}

// The table takes exactly MAX_LEVELS paths; addLevel returns 0 until it is full, then -1, and
// neither the count nor the last entry changes.
TEST_F(LevelSequenceTest, PathTableHoldsFiveHundred) {
    LevelParser& parser = LevelParser::getInstance();
    for (int i = 0; i < MAX_LEVELS; ++i) ASSERT_EQ(parser.addLevel("level " + std::to_string(i)), 0);
    EXPECT_EQ(parser.addLevel("one too many"), -1);
    EXPECT_EQ(parser.levelCount, MAX_LEVELS);
    EXPECT_EQ(parser.levels[MAX_LEVELS - 1], "level 499");
}

} // namespace
