#include "Session.h"

#include "DisplayManager.h"
#include "GameManager.h"
#include "InputManager.h"
#include "Keys.h"
#include "LevelParser.h"
#include "LogManager.h"
#include "ResourceManager.h"
#include "Splash.h"
#include "StartupResources.h"
#include "WorldManager.h"

#include <cstdlib>

namespace {

const ql::Vector PARKED(-10, -10);

} // namespace

Session::Session(Mode mode) {
    ql::LogManager& log = ql::LogManager::getInstance();
    if (mode == WINDOW) {
        ql::GameManager::getInstance().startUp();
    } else {
        // No sound card is needed to check levels: OpenAL plays into nothing
        // unless the caller chose a driver.
        setenv("ALSOFT_DRIVERS", "null", 0);
        log.startUp();
        log.writeLog("I STARTED");
        ql::WorldManager::getInstance().startUp();
    }
    log.setFlush(true);
    ql::InputManager::getInstance().setSource(&script);
    ql::DisplayManager::getInstance().setRecorder(&grid);
    StartupResources::loadResources();
    // Creates the LevelParser, the Player and the Exit, after their sprites.
    LevelParser::getInstance();
    listener = new OutcomeListener;
}

Session::~Session() {
    ql::DisplayManager::getInstance().setRecorder(nullptr);
    ql::InputManager::getInstance().setSource(nullptr);
}

void Session::useKeyboard() {
    ql::InputManager::getInstance().setSource(nullptr);
}

void Session::startLevel(const std::string& path) {
    // The game loads the jump sound as play starts (the title's Enter); a
    // level played on its own starts there too, so it jumps with a sound.
    if (!ql::ResourceManager::getInstance().getSound(StartupResources::JUMP_SOUND.name))
        StartupResources::loadJumpSound();
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(path);
    parser.nextLevel();
}

void Session::startGame() {
    StartupResources::registerLevels();
    new ql::Splash; // deletes itself on Enter
    script.pressKey(ql::key::ENTER);
    script.releaseKey(ql::key::ENTER);
}

void Session::frame() {
    ql::GameManager::getInstance().frame();
    ++frames;
}

void Session::drawOnce() {
    grid.clear();
    ql::GameManager::getInstance().drawPass();
}

void Session::previewLevel(const std::string& path) {
    LevelParser& parser = LevelParser::getInstance();
    parser.clearLevel();
    ql::WorldManager::getInstance().deleteQueued();
    parser.player.setPosition(PARKED);
    parser.exit.setPosition(PARKED);
    parser.loadLevel(path);
    drawOnce();
}
