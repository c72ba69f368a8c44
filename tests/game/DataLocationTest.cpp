/*
 * Tests how the game locates its data folder and its log file, and how the command line answers.
 * choose is checked as a pure function of its five inputs. holdsData and makeDirectories are
 * checked on folders made in the working directory. apply reads the environment, may change the
 * working directory and sets the log manager's path. It is run inside a fixture that restores the
 * variables after each test. CommandLine::answer writes into a memory stream, so its output can be
 * compared.
 */
#include "DataLocation.h"
#include "CommandLine.h"
#include "LogManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The five inputs to choose, then the two results expected. A null pointer means the variable is
// unset.
struct ChoiceCase {
    const char* name;
    bool workingHoldsData;
    const char* dataOverride;
    const char* stateHome;
    const char* home;
    const char* dataDirectory; // expected
    const char* logPath;       // expected
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class DataLocationChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DataLocationChoice, PicksTheDataAndTheLog) {
    const ChoiceCase& c = GetParam();
    // The last argument is the installed data folder. It is taken when the working directory lacks
    // the data and no nonempty override is given.
    const DataLocation::Choice choice =
        DataLocation::choose(c.workingHoldsData, c.dataOverride, c.stateHome, c.home, "/usr/share/quillon");
    EXPECT_EQ(choice.dataDirectory, c.dataDirectory);
    EXPECT_EQ(choice.logPath, c.logPath);
}

// Rules shown by the cases. An empty data directory means the working directory is kept, and the
// log is the relative quillon.log. A nonempty override is taken as given. The log goes under
// stateHome only when that is absolute and nonempty, otherwise under HOME/.local/state. With
// neither, the log path is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataLocationChoice,
    ::testing::Values(
        // The repository root: nothing moves.
        ChoiceCase{"WorkingDirectoryHoldsData", true, nullptr, "/state", "/home/u", "", "quillon.log"},
        ChoiceCase{"WorkingDirectoryHoldsDataEmptyOverride", true, "", "/state", "/home/u", "",
                   "quillon.log"},
        // What the player named wins over what the working directory holds.
        ChoiceCase{"OverrideWinsOverTheWorkingDirectory", true, "/elsewhere", "/state", "/home/u",
                   "/elsewhere", "/state/quillon/quillon.log"},
        ChoiceCase{"Installed", false, nullptr, nullptr, "/home/u", "/usr/share/quillon",
                   "/home/u/.local/state/quillon/quillon.log"},
        ChoiceCase{"StateHomeWins", false, nullptr, "/st", "/home/u", "/usr/share/quillon",
                   "/st/quillon/quillon.log"},
        ChoiceCase{"RelativeStateHomeIgnored", false, nullptr, "st", "/home/u", "/usr/share/quillon",
                   "/home/u/.local/state/quillon/quillon.log"},
        ChoiceCase{"EmptyStateHomeIgnored", false, nullptr, "", "/home/u", "/usr/share/quillon",
                   "/home/u/.local/state/quillon/quillon.log"},
        ChoiceCase{"OverrideNamesTheData", false, "/opt/q/share/quillon", nullptr, "/home/u",
                   "/opt/q/share/quillon", "/home/u/.local/state/quillon/quillon.log"},
        ChoiceCase{"EmptyOverrideIgnored", false, "", nullptr, "/home/u", "/usr/share/quillon",
                   "/home/u/.local/state/quillon/quillon.log"},
        ChoiceCase{"NoHomeNoStateMeansNoLog", false, nullptr, nullptr, nullptr, "/usr/share/quillon", ""}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Only a folder with the font and the sprites is the data; an empty
// "Resources" folder (left by an old install, or made by hand) is not.
TEST(DataLocation, AFolderHoldsTheDataOnlyWithTheFontAndASprite) {
    struct Case {
        const char* name;
        std::vector<const char*> directories;
        std::vector<const char*> files;
        bool holds;
    };
    // Each case gets its own case-<name> folder, so no case sees another's files.
    const Case cases[] = {
        {"Nothing", {}, {}, false},
        {"EmptyResources", {"Resources/sprites"}, {}, false},
        {"FontAlone", {"Resources/sprites"}, {"ql-font.ttf"}, false},
        {"SpritesWithoutFont", {"Resources/sprites"}, {"Resources/sprites/player-spr.txt"}, false},
        {"ASpriteDirectoryIsNoSprite", {"Resources/sprites/player-spr.txt"}, {"ql-font.ttf"}, false},
        {"FontAndOneSprite",
         {"Resources/sprites"},
         {"ql-font.ttf", "Resources/sprites/player-spr.txt"},
         true},
        {"FontAndTheGameOverPicture", {}, {"ql-font.ttf", "vGameOver.txt"}, true},
    };
    for (const Case& c : cases) {
        const std::string folder = std::string("case-") + c.name;
        for (const char* directory : c.directories)
            std::filesystem::create_directories(folder + "/" + directory);
        // Creates the folder even when no directories are listed, as for Nothing, so holdsData
        // sees an existing empty folder.
        std::filesystem::create_directories(folder);
        // Only the presence and kind of each entry matter: a directory named like a sprite is not
        // a sprite.
        for (const char* file : c.files) testsupport::writeFile(folder + "/" + file, "x");
        EXPECT_EQ(DataLocation::holdsData(folder), c.holds) << c.name;
    }
    // The source tree itself must count as holding the data.
    EXPECT_TRUE(DataLocation::holdsData(QUILLON_SOURCE_DIR));
}

// makeDirectories returns 0 when the whole chain exists afterwards, including when it existed
// before. It returns −1 when any part of the path is a regular file, and when the path is empty.
TEST(DataLocation, MakeDirectoriesCreatesParentsAndRefusesAFileInTheWay) {
    const std::string base = std::filesystem::current_path().string();
    EXPECT_EQ(DataLocation::makeDirectories(base + "/a/b/c"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(base + "/a/b/c"));
    EXPECT_EQ(DataLocation::makeDirectories(base + "/a/b/c"), 0); // already there
    testsupport::writeFile("file", "x");
    EXPECT_EQ(DataLocation::makeDirectories(base + "/file/sub"), -1);
    EXPECT_EQ(DataLocation::makeDirectories(base + "/file"), -1);
    EXPECT_EQ(DataLocation::makeDirectories(""), -1);
}

// Restores the variables apply reads, whatever a case set.
class DataLocationApply : public ::testing::Test {
protected:
    // Runs even after a failed assertion, so an override or state home set by one test never
    // reaches the next. HOME is restored only if setHome saved an earlier value.
    void TearDown() override {
        unsetenv(DataLocation::DATA_DIR_VARIABLE);
        unsetenv("XDG_STATE_HOME");
        if (savedHome) setenv("HOME", savedHome->c_str(), 1);
    }
    void setHome(const std::string& home) {
        // Saves the current HOME before replacing it, so TearDown can put it back.
        if (const char* old = std::getenv("HOME")) savedHome = std::make_unique<std::string>(old);
        setenv("HOME", home.c_str(), 1);
    }
    std::unique_ptr<std::string> savedHome;
};

// With no variables set, apply reports an empty data directory and no missing data. It stays in
// the working directory and keeps the log's bare relative name.
TEST_F(DataLocationApply, AFolderWithTheDataKeepsTheDataAndTheLogWhereTheyAre) {
    const std::filesystem::path here = std::filesystem::current_path();
    const DataLocation::Choice choice = DataLocation::apply();
    EXPECT_EQ(choice.dataDirectory, "");
    EXPECT_EQ(choice.noData, "");
    EXPECT_EQ(std::filesystem::current_path(), here);
    EXPECT_EQ(ql::LogManager::getInstance().getFilePath(), ql::LOG_FILE_NAME);
}

// Wherever it looked in vain, the game learns it here and says so: the
// places tried, and the variable that points it at the data.
TEST_F(DataLocationApply, NoDataIsReportedWithWhereItLookedAndHowToPointAtIt) {
    const std::filesystem::path here = std::filesystem::current_path();
    setHome((here / "home").string());
    struct Case {
        const char* name;
        const char* dataOverride; // null: unset
        bool emptyResourcesHere;
        std::vector<std::string> named; // pieces the line must hold
    };
    // A nonexistent override is reported with its value. An override naming the source tree is
    // entered, even from a folder with an empty Resources. Without an override, that folder and
    // the installed directory are both named in the report.
    const Case cases[] = {
        // An explicit directory wins even over a working directory with data.
        {"OverrideWithoutData",
         "/nonexistent",
         false,
         {"$QUILLON_DATA_DIR (/nonexistent)", "QUILLON_DATA_DIR"}},
        {"EmptyResourcesHereOverrideWithData", QUILLON_SOURCE_DIR, true, {}},
        {"EmptyResourcesHereNoInstall",
         nullptr,
         true,
         {(here / "bare").string(), DataLocation::installedDataDirectory(), "QUILLON_DATA_DIR"}},
    };
    for (const Case& c : cases) {
        // Each case starts from the original directory again, since an earlier apply may have
        // entered a data directory.
        ASSERT_EQ(chdir(here.c_str()), 0);
        std::string directory = here.string();
        if (c.emptyResourcesHere) {
            // bare has Resources/sprites but no font or sprite file, which holdsData rejects.
            std::filesystem::create_directories("bare/Resources/sprites");
            directory = (here / "bare").string();
            ASSERT_EQ(chdir("bare"), 0);
        }
        if (c.dataOverride)
            setenv(DataLocation::DATA_DIR_VARIABLE, c.dataOverride, 1);
        else
            unsetenv(DataLocation::DATA_DIR_VARIABLE);
        const DataLocation::Choice choice = DataLocation::apply();
        // An empty list marks the case that must find data: apply then enters the override.
        if (c.named.empty()) {
            EXPECT_EQ(choice.noData, "") << c.name;
            EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(c.dataOverride)) << c.name;
            continue;
        }
        // When no data is found, apply stays where it started.
        EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(directory)) << c.name;
        for (const std::string& piece : c.named)
            EXPECT_NE(choice.noData.find(piece), std::string::npos) << c.name << ": " << choice.noData;
    }
}

// With the override set and HOME under the test folder, apply enters the data folder, creates
// home/.local/state/quillon and points the log there. Writing a line then creates that file, and
// nothing appears in the old working directory.
TEST_F(DataLocationApply, ElsewhereItEntersTheDataDirectoryAndLogsInTheStateDirectory) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::create_directory("away");
    ASSERT_EQ(chdir("away"), 0);
    setenv(DataLocation::DATA_DIR_VARIABLE, QUILLON_SOURCE_DIR, 1);
    setHome((here / "home").string());
    const DataLocation::Choice choice = DataLocation::apply();
    const std::string logPath = (here / "home/.local/state/quillon/quillon.log").string();
    EXPECT_EQ(choice.dataDirectory, QUILLON_SOURCE_DIR);
    EXPECT_EQ(choice.logPath, logPath);
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(QUILLON_SOURCE_DIR));
    EXPECT_TRUE(std::filesystem::is_directory(here / "home/.local/state/quillon"));
    ql::LogManager& log = ql::LogManager::getInstance();
    EXPECT_EQ(log.getFilePath(), logPath);
    ASSERT_EQ(log.startUp(), 0);
    log.writeLog("I STARTED");
    log.shutDown();
    EXPECT_TRUE(std::filesystem::exists(logPath));
    EXPECT_FALSE(std::filesystem::exists(here / "away" / ql::LOG_FILE_NAME));
}

// A log that cannot be written is said on stderr, naming the path, and never
// falls back to the working directory; the game plays on without it.
TEST_F(DataLocationApply, ALogPlaceThatCannotBeWrittenIsSaidOnStderr) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::create_directory("away");
    // blocked is a regular file, so no log directory can be made beneath it.
    testsupport::writeFile((here / "blocked").string(), "a file where the state directory would go");
    const std::string blocked = (here / "blocked").string();
    const std::string blockedLog = blocked + "/quillon/quillon.log";
    struct Case {
        const char* name;
        const char* stateHome; // null: unset
        bool home;
        std::string said;
    };
    const Case cases[] = {
        {"StateHomeIsAFile", blocked.c_str(), true,
         "quillon: cannot write the log " + blockedLog + ": Not a directory; running without a log\n"},
        {"NoHomeNoStateHome", nullptr, false,
         "quillon: no place for the log (neither XDG_STATE_HOME nor HOME is set); running without a log\n"},
    };
    setHome((here / "home").string());
    for (const Case& c : cases) {
        ASSERT_EQ(chdir((here / "away").c_str()), 0);
        setenv(DataLocation::DATA_DIR_VARIABLE, QUILLON_SOURCE_DIR, 1);
        if (c.stateHome)
            setenv("XDG_STATE_HOME", c.stateHome, 1);
        else
            unsetenv("XDG_STATE_HOME");
        // HOME is unset only in the second case; TearDown restores it from the value setHome
        // saved.
        if (!c.home) unsetenv("HOME");
        ::testing::internal::CaptureStderr();
        const DataLocation::Choice choice = DataLocation::apply();
        ql::LogManager& log = ql::LogManager::getInstance();
        // startUp fails with −1, yet writeLog still returns 0, so logging goes on without a file.
        EXPECT_EQ(log.startUp(), -1) << c.name;
        EXPECT_EQ(log.writeLog("I STARTED"), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said) << c.name;
        EXPECT_EQ(choice.noData, "") << c.name; // the data is found all the same
        EXPECT_FALSE(std::filesystem::exists(here / "away" / ql::LOG_FILE_NAME)) << c.name;
        log.shutDown();
    }
}

// answer returns true and prints when --version, --help or -h appears anywhere in argv. Otherwise
// it prints nothing and returns false, whatever other arguments such as --level 3 are given.
TEST(CommandLine, HelpAndVersionAnswerOtherArgumentsAreIgnored) {
    struct Case {
        std::vector<const char*> argv;
        bool answered;
        const char* output; // a piece the answer must hold
    };
    const Case cases[] = {
        {{"quillon"}, false, ""},
        {{"quillon", "--level", "3"}, false, ""},
        {{"quillon", "--version"}, true, "quillon "},
        {{"quillon", "--help"}, true, "Usage: quillon"},
        {{"quillon", "x", "-h"}, true, "Usage: quillon"},
    };
    for (const Case& c : cases) {
        char buffer[2048] = {};
        // fmemopen gets one byte less than the zeroed buffer, so even a full stream leaves a
        // terminating zero. After fclose flushes, buffer reads as a C string.
        std::FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(CommandLine::answer(static_cast<int>(c.argv.size()), c.argv.data(), out), c.answered)
            << c.argv.back();
        std::fclose(out);
        // For unanswered cases the expected piece is empty and is always found; the STREQ below
        // carries that check.
        EXPECT_NE(std::string(buffer).find(c.output), std::string::npos) << buffer;
        if (!c.answered) {
            EXPECT_STREQ(buffer, "");
        }
    }
    EXPECT_STRNE(CommandLine::version(), "0.0.0"); // the build's version reached the program
}

} // namespace
