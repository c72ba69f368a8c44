#include "LevelParser.h"

#include "EngineEvents.h"
#include "FileCheck.h"
#include "GameEvents.h"
#include "GameManager.h"
#include "Keys.h"
#include "LevelLoader.h"
#include "RestartAware.h"
#include "Splash.h"
#include "WorldManager.h"

#include <climits>
#include <fstream>
#include <new>
#include <sstream>

namespace {

const ql::Vector PARKED(-10, -10);

} // namespace

LevelParser& LevelParser::getInstance() {
    static LevelParser instance;
    // A world emptied since (a test case or a tool starting afresh) has let
    // the sequence's three objects go: the sequence is made anew, exactly as
    // the first call made it, its sprites looked up again.
    if (instance.worldReset != ql::WorldManager::getInstance().getResetCount()) {
        instance.~LevelParser();
        new (&instance) LevelParser;
    }
    return instance;
}

LevelParser::LevelParser()
    : levelCount(0),
      currentLevel(-1),
      worldReset(ql::WorldManager::getInstance().getResetCount()) {
    // The sequence and its members live in static storage: the world must
    // never delete them.
    setOwnedByWorld(false);
    player.setOwnedByWorld(false);
    exit.setOwnedByWorld(false);
    park();
}

void LevelParser::park() {
    player.setPosition(PARKED);
    exit.setPosition(PARKED);
}

int LevelParser::addLevel(const std::string& path) {
    if (levelCount >= MAX_LEVELS) return -1;
    levels[levelCount++] = path;
    return 0;
}

void LevelParser::clearLevel() {
    ql::WorldManager& world = ql::WorldManager::getInstance();
    for (int i = 0; i < levelObjects.getCount(); ++i) world.queueDelete(levelObjects[i]);
    levelObjects.clear();
}

void LevelParser::nextLevel() {
    clearLevel();
    if (currentLevel < INT_MAX) ++currentLevel;
    if (currentLevel < levelCount) {
        loadCurrentLevel();
        return;
    }
    new ql::Splash; // deletes itself on Enter
    ql::WorldManager::getInstance().broadcast(EventGameOver());
    park();
}

void LevelParser::playFrom(int index) {
    // Nothing of a level is in play on the title: this is nextLevel from the
    // level before index, as Enter is nextLevel from -1.
    clearLevel();
    currentLevel = index - 1;
    nextLevel();
}

void LevelParser::loadLevel(const std::string& path) {
    // A file that does not open reads as one with no lines; so does a path
    // that is not a readable regular file (a FIFO would block the read).
    std::ifstream stream;
    if (ql::isReadableFile(path)) stream.open(path);
    loadLevel(stream);
}

void LevelParser::loadLevel(std::istream& stream) {
    placed = false;
    LevelLoader::Start start;
    if (!LevelLoader::readStart(stream, start)) return;
    spawnPoint = start.spawn;
    placed = true;
    player.setPosition(spawnPoint);
    player.stop();
    exit.setPosition(start.exit);
    LevelLoader::readRecords(stream, [this](ql::Object* object) { keep(object); });
}

void LevelParser::keep(ql::Object* object) {
    if (!levelObjects.isFull()) {
        levelObjects.insert(object);
    } else if (!ql::WorldManager::getInstance().isInWorld(object)) {
        // Neither the full world nor the full level list took it: nothing
        // will ever reach it again, so it is released here, not leaked.
        delete object;
    }
}

void LevelParser::loadCurrentLevel() {
    if (!playingText || currentLevel != 0) {
        loadLevel(levels[currentLevel]);
        return;
    }
    std::istringstream stream(levelText);
    loadLevel(stream);
}

int LevelParser::eventHandler(const ql::Event* event) {
    if (event->hasType(EventNextLevel::TYPE)) {
        nextLevel();
        return 1;
    }
    if (event->hasType(EventReload::TYPE)) {
        // On the title screen (-1) there is nothing to reload.
        if (currentLevel < 0 || currentLevel >= MAX_LEVELS) return 1;
        const int frame = ql::GameManager::getInstance().getStepCount();
        if (frame == lastReloadFrame) {
            // A second death in the same frame (a pile of spikes): reading the
            // level again would add another copy of the pile, and the rest of
            // the frame's moves would touch every copy and reload again.
            if (placed) {
                player.setPosition(spawnPoint);
                player.stop();
            }
            return 1;
        }
        lastReloadFrame = frame;
        clearLevel();
        loadCurrentLevel();
        // The later deaths of this frame share this restart: the spikes they
        // raise must leave the enemies it built as it built them.
        for (int i = 0; i < levelObjects.getCount(); ++i)
            if (auto* aware = dynamic_cast<RestartAware*>(levelObjects[i])) aware->builtByRestartIn(frame);
        return 1;
    }
    if (event->hasType(ql::EventKeyboard::TYPE)) {
        if (escapeQuits && static_cast<const ql::EventKeyboard*>(event)->key == ql::key::ESCAPE)
            ql::GameManager::getInstance().setGameOver(true);
        return 1;
    }
    return 0;
}
