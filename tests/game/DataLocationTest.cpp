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
    const DataLocation::Choice choice =
        DataLocation::choose(c.workingHoldsData, c.dataOverride, c.stateHome, c.home, "/usr/share/quillon");
    EXPECT_EQ(choice.dataDirectory, c.dataDirectory);
    EXPECT_EQ(choice.logPath, c.logPath);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataLocationChoice,
    ::testing::Values(
        // The repository root: nothing moves, whatever the environment says.
        ChoiceCase{"WorkingDirectoryHoldsData", true, "/elsewhere", "/state", "/home/u", "", "quillon.log"},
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
    void TearDown() override {
        unsetenv(DataLocation::DATA_DIR_VARIABLE);
        unsetenv("XDG_STATE_HOME");
        if (savedHome) setenv("HOME", savedHome->c_str(), 1);
    }
    void setHome(const std::string& home) {
        if (const char* old = std::getenv("HOME")) savedHome = std::make_unique<std::string>(old);
        setenv("HOME", home.c_str(), 1);
    }
    std::unique_ptr<std::string> savedHome;
};

TEST_F(DataLocationApply, AFolderWithTheDataKeepsTheDataAndTheLogWhereTheyAre) {
    const std::filesystem::path here = std::filesystem::current_path();
    setenv(DataLocation::DATA_DIR_VARIABLE, "/nonexistent", 1);
    const DataLocation::Choice choice = DataLocation::apply();
    EXPECT_EQ(choice.dataDirectory, "");
    EXPECT_EQ(std::filesystem::current_path(), here);
    EXPECT_EQ(ql::LogManager::getInstance().getFilePath(), ql::LOG_FILE_NAME);
}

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

TEST_F(DataLocationApply, AStateDirectoryThatCannotBeMadeMeansNoLogRatherThanTheWorkingDirectory) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::create_directory("away");
    ASSERT_EQ(chdir("away"), 0);
    testsupport::writeFile((here / "blocked").string(), "a file where the state directory would go");
    setenv(DataLocation::DATA_DIR_VARIABLE, QUILLON_SOURCE_DIR, 1);
    setenv("XDG_STATE_HOME", (here / "blocked").c_str(), 1);
    const DataLocation::Choice choice = DataLocation::apply();
    EXPECT_EQ(choice.logPath, "");
    EXPECT_EQ(ql::LogManager::getInstance().getFilePath(), "");
}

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
        std::FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(CommandLine::answer(static_cast<int>(c.argv.size()), c.argv.data(), out), c.answered)
            << c.argv.back();
        std::fclose(out);
        EXPECT_NE(std::string(buffer).find(c.output), std::string::npos) << buffer;
        if (!c.answered) {
            EXPECT_STREQ(buffer, "");
        }
    }
    EXPECT_STRNE(CommandLine::version(), "0.0.0"); // the build's version reached the program
}

} // namespace
