#include "TestSupport.h"

#include "DisplayManager.h"
#include "GameManager.h"
#include "InputManager.h"
#include "LogManager.h"
#include "ResourceManager.h"
#include "StopSignal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The process's temporary directory, made by the test main.
std::string processDirectory;

const std::string& caseDirectory() {
    if (processDirectory.empty()) {
        char pattern[] = "/tmp/quillon-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        processDirectory = made;
    }
    return processDirectory;
}

std::vector<void (*)()>& resetSteps() {
    static std::vector<void (*)()> steps;
    return steps;
}

// The game's data, reached through links to the source tree.
void linkGameData() {
    const std::string source = QUILLON_SOURCE_DIR;
    for (const char* name : {"Resources", "Resource", "vGameOver.txt", "ql-font.ttf"})
        if (symlink((source + "/" + name).c_str(), name) != 0) std::abort();
}

} // namespace

std::string temporaryDirectory() {
    return caseDirectory();
}

ql::ScriptedInputSource& startHeadless() {
    static ql::ScriptedInputSource script;
    script.reset();
    ql::GameManager::getInstance().startUpHeadless(script);
    return script;
}

void addResetStep(void (*step)()) {
    resetSteps().push_back(step);
}

void resetProcess() {
    for (void (*step)() : resetSteps()) step();
    static int cases = 0;
    // A directory of its own per case: files a case leaves behind (the log,
    // levels it wrote) never meet the next.
    const std::string directory = caseDirectory() + "/case-" + std::to_string(++cases);
    if (mkdir(directory.c_str(), 0700) != 0 || chdir(directory.c_str()) != 0) std::abort();
    linkGameData();

    ql::GameManager& game = ql::GameManager::getInstance();
    // Stops the log, input, display (closing any window) and the world,
    // which deletes the objects it owns.
    game.shutDown();
    game.setGameOver(false);
    game.setStepCount(0);
    game.setClock(nullptr);
    game.setAfterDraw(nullptr);
    // The engine's own settings and input as a game that sets nothing has them.
    game.configure(ql::Settings());
    ql::InputManager::getInstance().setReports(ql::InputReports());
    ql::LogManager::getInstance().setFlush(false);
    ql::LogManager::getInstance().setProgram(ql::PROGRAM_NAME);
    ql::InputManager::getInstance().setSource(nullptr);
    ql::DisplayManager::getInstance().setRecorder(nullptr);
    ql::ResourceManager::getInstance().unloadAll();
    ql::StopSignal::clear();
}

void expectEventTypes(const std::vector<EventTypeCase>& cases) {
    for (const EventTypeCase& c : cases) {
        EXPECT_STREQ(c.constant, c.text) << c.name;
        EXPECT_EQ(c.made, c.text) << c.name;
    }
}

std::vector<std::string> logMessages() {
    std::vector<std::string> messages;
    std::ifstream file(ql::LOG_FILE_NAME);
    std::string line;
    // Each line starts with "HH:MM:SS: ", ten characters.
    while (std::getline(file, line)) messages.push_back(line.size() >= 10 ? line.substr(10) : line);
    return messages;
}

std::string writeFile(const std::string& name, const std::string& text) {
    std::ofstream file(name, std::ios::binary);
    file << text;
    return name;
}

std::string testData(const std::string& relative) {
    return std::string(QUILLON_SOURCE_DIR) + "/tests/data/" + relative;
}

const std::vector<RecordObjectType>& recordObjectTypes() {
    static const std::vector<RecordObjectType> types = {
        {"button", "Button"},
        {"spike", "Spike"},
        {"cube", "Cube"},
        {"horizontal", "HorizontalWall"},
        {"vertical", "VerticalWall"},
        {"moving", "MovingWall"},
        {"movingp", "MovingPlatform"},
        {"spring", "Spring"},
        {"belt", "Belt"},
        {"gun", "GunEnemy"},
        {"words", "Object"},
        {"twoway", "TwoWayEnemy"},
    };
    return types;
}

const char* recordObjectType(const std::string& keyword) {
    for (const RecordObjectType& entry : recordObjectTypes())
        if (keyword == entry.keyword) return entry.type;
    return "?";
}

} // namespace testsupport
