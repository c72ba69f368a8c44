#ifndef LEVEL_FILE_FIXTURE_H
#define LEVEL_FILE_FIXTURE_H

// Loading hand-written level files through the real loader, headless, and
// reading back the log lines each load produced.
#include "LevelFormat.h"
#include "LevelParser.h"
#include "StartupResources.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace levelfile {

using Messages = std::vector<std::string>;

// The free lines a level file starts with.
inline std::string header(int lines = LevelFormat::HEADER_LINES) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "free text " + std::to_string(i) + "\n";
    return text;
}

inline std::string level(const std::string& body) {
    return header() + "eol\nspawn 5,20\nfin 70,20\n" + body;
}

class LevelFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::startHeadless();
        // With every sprite present the log holds only what the files cause.
        StartupResources::loadResources();
        parser = &LevelParser::getInstance();
    }

    // Loads the text as a level file; returns the log lines it produced.
    Messages load(const std::string& text) {
        const std::string path = testsupport::writeFile("level.txt", text);
        const size_t before = testsupport::logMessages().size();
        parser->loadLevel(path);
        const Messages all = testsupport::logMessages();
        return Messages(all.begin() + static_cast<long>(before), all.end());
    }

    std::vector<std::string> levelTypes() const {
        std::vector<std::string> types;
        for (int i = 0; i < parser->levelObjects.getCount(); ++i)
            types.push_back(parser->levelObjects[i]->getType());
        return types;
    }

    LevelParser* parser = nullptr;
};

} // namespace levelfile

#endif
