// Starting levels afresh, for tools and tests: one way to get a clean level,
// so none of them sets the Player's or the sequence's fields by hand.
#include "LevelParser.h"

#include "WorldManager.h"

#include <sstream>

void LevelParser::clearWorld() {
    // Through the level's own list first: a spike a button took away and a
    // stomped walker have left the world's list but are still the level's.
    clearLevel();
    ql::WorldManager::getInstance().deleteOwnedObjects();
}

void LevelParser::clearToStart() {
    clearWorld();
    park();
    player.resetMotion();
    // The Player outlives levels: it starts standing, on its first frame, as
    // a new one does (a level's first picture shows it so, whatever was
    // played before in this process).
    player.resetAnimation();
    player.setSpriteSlowdown(0);
    // A death in the coming frame reads the level again, whatever frame it is.
    lastReloadFrame = -1;
}

void LevelParser::startLevel(int index) {
    clearToStart();
    currentLevel = index - 1;
    nextLevel();
}

void LevelParser::startLevelFile(const std::string& path) {
    forgetLevels();
    addLevel(path);
    startLevel(0);
}

void LevelParser::startLevelText(const std::string& name, const std::string& text) {
    forgetLevels();
    addLevel(name);
    levelText = text;
    playingText = true;
    startLevel(0);
}

void LevelParser::forgetLevels() {
    for (int i = 0; i < levelCount; ++i) levels[i].clear();
    levelCount = 0;
    levelText.clear();
    playingText = false;
}

void LevelParser::previewLevel(const std::string& path) {
    clearToStart();
    loadLevel(path);
}

void LevelParser::previewLevelText(const std::string& text) {
    clearToStart();
    std::istringstream stream(text);
    loadLevel(stream);
}
