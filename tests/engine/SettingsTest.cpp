/*
 * Checks engine start-up against ql::Settings: which values are refused and with what reason, how
 * the font path is resolved, and that a refused start-up leaves no manager started and no engine
 * value changed. Because the managers are singletons, every test resets the whole process before
 * and after. Failures go through expectFailed, which checks the ok flag and the bool conversion,
 * the reason text, and that the display, game and world managers are all stopped. The last test
 * configures its own grid and window and starts headless to see those settings take effect.
 */
#include "Settings.h"
#include "CellGrid.h"
#include "DisplayManager.h"
#include "GameManager.h"
#include "LogManager.h"
#include "ResourceManager.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

class StartUpTest : public ::testing::Test {
protected:
    // Resetting in both SetUp and TearDown keeps a failed or partial start-up from carrying into
    // the next test.
    void SetUp() override { testsupport::resetProcess(); }
    void TearDown() override { testsupport::resetProcess(); }

    // Expects a start-up that failed saying reasonPart, with nothing left started.
    void expectFailed(const ql::StartResult& result, const std::string& reasonPart) {
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(static_cast<bool>(result));
        // The reason is matched as a substring, so the case tables give only the part that must
        // appear.
        EXPECT_NE(result.reason.find(reasonPart), std::string::npos) << result.reason;
        EXPECT_EQ(ql::DisplayManager::getInstance().getWindow(), nullptr);
        EXPECT_FALSE(ql::DisplayManager::getInstance().isStarted());
        EXPECT_FALSE(ql::GameManager::getInstance().isStarted());
        EXPECT_FALSE(ql::WorldManager::getInstance().isStarted());
    }

    ql::GameManager& game = ql::GameManager::getInstance();
};

// Keeps DISPLAY as the test found it.
class DisplayVariable {
public:
    // The getenv pointer is copied into saved at once, since later setenv or unsetenv calls may
    // invalidate it.
    DisplayVariable() {
        const char* value = std::getenv("DISPLAY");
        if (value) saved = value;
        // hadValue tells an unset DISPLAY from one set to the empty string, so the destructor
        // restores exactly the state it found.
        hadValue = value != nullptr;
    }
    ~DisplayVariable() {
        if (hadValue)
            setenv("DISPLAY", saved.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

private:
    std::string saved;
    bool hadValue = false;
};

TEST_F(StartUpTest, AFontThatCannotBeLoadedFailsNamingItsPath) {
    // The folder and the text file give two paths that exist yet cannot be loaded as a font;
    // missing.ttf gives one that does not exist.
    mkdir("fonts", 0700);
    testsupport::writeFile("not-a-font.ttf", "plain words\n");
    struct Case {
        const char* font;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.ttf", "cannot load the font missing.ttf: No such file or directory"},
        {"fonts", "cannot load the font fonts: it is a folder"},
        {"not-a-font.ttf", "cannot load the font not-a-font.ttf: it is not a font"},
    };
    for (const Case& c : cases) {
        ql::Settings settings;
        settings.fontFile = c.font;
        expectFailed(game.startUp(settings), c.reason);
        // The log keeps the reason too.
        const std::vector<std::string> log = testsupport::logMessages();
        ASSERT_FALSE(log.empty()) << c.font;
        EXPECT_EQ(log.front(), "I STARTED");
        EXPECT_NE(log.back().find(c.reason), std::string::npos) << log.back();
    }
}

TEST_F(StartUpTest, ARelativeFontIsReadFromTheDataFolder) {
    mkdir("data", 0700);
    ql::Settings settings;
    settings.dataFolder = "data";
    // The default fontFile is a relative name, so it is joined under dataFolder as
    // data/ql-font.ttf; an absolute fontFile is used unchanged.
    expectFailed(game.startUp(settings), "cannot load the font data/ql-font.ttf");
    settings.fontFile = "/nowhere/at/all.ttf";
    expectFailed(game.startUp(settings), "cannot load the font /nowhere/at/all.ttf");
}

TEST_F(StartUpTest, NoWindowSystemFailsSayingSo) {
    DisplayVariable keep;
    // There are three ways to lack a window system: DISPLAY unset, DISPLAY set empty, or DISPLAY
    // naming a display that does not answer.
    for (const char* display : {static_cast<const char*>(nullptr), "", ":9876"}) {
        if (display)
            setenv("DISPLAY", display, 1);
        else
            unsetenv("DISPLAY");
        ql::Settings settings;
        // A real font file from the source tree lets start-up get past the font, so it fails only
        // at the window.
        settings.fontFile = std::string(QUILLON_SOURCE_DIR) + "/ql-font.ttf";
        expectFailed(game.startUp(settings), "cannot open a window");
    }
}

TEST_F(StartUpTest, ValuesOutOfRangeAreRefusedWithNothingStartedOrChanged) {
    struct Case {
        const char* name;
        void (*spoil)(ql::Settings&);
        const char* reason;
    };
    const Case cases[] = {
        {"no frame time", [](ql::Settings& s) { s.frameTime = 0; }, "frameTime is 0"},
        {"a frame an hour", [](ql::Settings& s) { s.frameTime = 3600000; }, "frameTime is 3600000"},
        {"no columns", [](ql::Settings& s) { s.columns = 0; }, "columns is 0"},
        {"negative rows", [](ql::Settings& s) { s.rows = -24; }, "rows is -24"},
        {"a huge grid", [](ql::Settings& s) { s.columns = 100000; }, "columns is 100000"},
        {"no width", [](ql::Settings& s) { s.windowWidth = 0; }, "windowWidth is 0"},
        {"cells under a pixel", [](ql::Settings& s) { s.windowHeight = 23; },
         "windowHeight is 23: it must be from 24"},
        {"a huge window", [](ql::Settings& s) { s.windowWidth = 1 << 20; }, "windowWidth is 1048576"},
        {"no font", [](ql::Settings& s) { s.fontFile.clear(); }, "fontFile is empty"},
        {"a title of two lines", [](ql::Settings& s) { s.title = "a\nb"; }, "title holds a line break"},
    };
    for (const Case& c : cases) {
        ql::Settings settings;
        // logFile is changed in every case, so LogManager still reporting LOG_FILE_NAME shows the
        // refused settings were not applied.
        settings.logFile = "spoilt.log";
        c.spoil(settings);
        // check() alone refuses each case, and startUp and configure both report the same reason
        // without starting anything.
        EXPECT_FALSE(settings.check().ok) << c.name;
        expectFailed(game.startUp(settings), c.reason);
        expectFailed(game.configure(settings), c.reason);
        // Refused means untouched: the engine keeps its own values.
        EXPECT_EQ(ql::LogManager::getInstance().getFilePath(), ql::LOG_FILE_NAME) << c.name;
        EXPECT_EQ(ql::DisplayManager::getInstance().getColumns(), ql::GRID_COLUMNS) << c.name;
        EXPECT_EQ(game.getPacer().getFrameTime(), ql::FRAME_TIME) << c.name;
    }
}

TEST_F(StartUpTest, TheDefaultsAreTheEnginesOwnValues) {
    const ql::Settings defaults;
    EXPECT_TRUE(defaults.check().ok);
    EXPECT_EQ(defaults.fontPath(), "ql-font.ttf");
    EXPECT_EQ(defaults.title, "Quillon");
    EXPECT_EQ(defaults.logFile, "quillon.log");
    EXPECT_EQ(defaults.frameTime, 33);
    // Two fields are compared at once: 8024 reads as 80 * 100 + 24, a grid of 80 columns and 24
    // rows.
    EXPECT_EQ(defaults.columns * 100 + defaults.rows, 8024);
    // Likewise 1024768 reads as 1024 * 1000 + 768, a 1024 by 768 window.
    EXPECT_EQ(defaults.windowWidth * 1000 + defaults.windowHeight, 1024768);
}

// A game with a grid and window of its own, tested headless as the game's own tests are.
TEST_F(StartUpTest, TakenSettingsShapeTheHeadlessEngine) {
    mkdir("data", 0700);
    testsupport::writeFile("data/dot.txt", "frames 1\nwidth 1\nheight 1\ncolor red\n*\nend\n");
    ql::Settings settings;
    settings.columns = 40;
    settings.rows = 10;
    settings.windowWidth = 400;
    settings.windowHeight = 300;
    settings.frameTime = 50;
    settings.logFile = "mine.log";
    settings.dataFolder = "data";
    // The settings are taken through configure; startUpHeadless then runs the engine with the
    // scripted input and the 40 by 10 picture as its record.
    ASSERT_TRUE(game.configure(settings).ok);

    ql::ScriptedInputSource script;
    ql::CellGrid picture(40, 10);
    game.startUpHeadless(script, &picture);
    const ql::DisplayManager& display = ql::DisplayManager::getInstance();
    // Cell size is window over grid: 400 / 40 = 10 pixels wide and 300 / 10 = 30 high.
    EXPECT_FLOAT_EQ(display.cellWidth(), 10.0f);
    EXPECT_FLOAT_EQ(display.cellHeight(), 30.0f);
    EXPECT_EQ(display.characterSize(), 20u);
    const ql::Box& view = ql::WorldManager::getInstance().getView();
    // The world view is measured in cells and matches the 40 by 10 grid.
    EXPECT_FLOAT_EQ(view.horizontal, 40.0f);
    EXPECT_FLOAT_EQ(view.vertical, 10.0f);
    EXPECT_EQ(game.getPacer().getFrameTime(), 50);
    EXPECT_EQ(ql::LogManager::getInstance().getFilePath(), "mine.log");
    struct stat status;
    // The log file named in the settings exists on disk after start-up.
    EXPECT_EQ(stat("mine.log", &status), 0);
    // Sprite names resolve under dataFolder, so dot.txt is read from data/dot.txt; a name not
    // found there fails with -1.
    EXPECT_EQ(ql::ResourceManager::getInstance().loadSprite("dot.txt", "dot"), 0);
    EXPECT_EQ(ql::ResourceManager::getInstance().loadSprite("missing.txt", "none"), -1);
}

} // namespace
