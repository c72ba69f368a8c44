#include "TestSupport.h"

#include "InputManager.h"
#include "LogManager.h"
#include "WorldManager.h"

#include <fstream>

namespace testsupport {

ql::ScriptedInputSource& startHeadless() {
    static ql::ScriptedInputSource script;
    ql::LogManager& log = ql::LogManager::getInstance();
    log.startUp();
    log.setFlush(true);
    ql::WorldManager::getInstance().startUp();
    script.reset();
    ql::InputManager::getInstance().setSource(&script);
    return script;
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

} // namespace testsupport
