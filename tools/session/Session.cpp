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
#include <vector>

Session::Session(Mode mode) : mode(mode) {
    if (mode == WINDOW) {
        ql::GameManager::getInstance().startUp();
        ql::LogManager::getInstance().setFlush(true);
        ql::InputManager::getInstance().setSource(&script);
        ql::DisplayManager::getInstance().setRecorder(&grid);
    } else {
        // No sound card is needed to check levels: OpenAL plays into nothing
        // unless the caller chose a driver.
        setenv("ALSOFT_DRIVERS", "null", 0);
        ql::GameManager::getInstance().startUpHeadless(script, &grid);
        ql::LogManager::getInstance().writeLog("I STARTED");
    }
    StartupResources::loadResources();
    // Creates the LevelParser, the Player and the Exit, after their sprites.
    LevelParser::getInstance();
    listener = new OutcomeListener;
    // It watches whatever the session plays, fresh starts included.
    listener->setOwnedByWorld(false);
}

Session::~Session() {
    // What the session played goes with it, the level's strays included.
    LevelParser::getInstance().clearWorld();
    ql::GameManager::getInstance().setAfterDraw(nullptr);
    ql::DisplayManager::getInstance().setRecorder(nullptr);
    ql::InputManager::getInstance().setSource(nullptr);
    delete listener;
}

void Session::setRecording(bool on) {
    ql::DisplayManager::getInstance().setRecorder(on ? &grid : nullptr);
}

bool Session::recording() const {
    return ql::DisplayManager::getInstance().getRecorder() == &grid;
}

void Session::useKeyboard() {
    ql::InputManager::getInstance().setSource(nullptr);
    keyboard = true;
}

void Session::useScript() {
    ql::InputManager::getInstance().setSource(&script);
    keyboard = false;
}

void Session::setOverlay(std::function<void(ql::DisplayManager&)> draw) {
    overlay = std::move(draw);
    if (!overlay) {
        ql::GameManager::getInstance().setAfterDraw(nullptr);
        return;
    }
    ql::GameManager::getInstance().setAfterDraw([this] { overlay(ql::DisplayManager::getInstance()); });
}

void Session::showStill() {
    // Drawing advances an animated sprite; a still must not, or a paused
    // play would resume in a different state than it stopped in.
    const ql::ObjectArray& objects = ql::WorldManager::getInstance().liveObjects();
    std::vector<int> slowdowns;
    for (int i = 0; i < objects.getCount(); ++i) {
        slowdowns.push_back(objects[i]->getSpriteSlowdown());
        objects[i]->setSpriteSlowdown(0);
    }
    drawOnce();
    if (overlay) overlay(ql::DisplayManager::getInstance());
    for (int i = 0; i < objects.getCount(); ++i)
        objects[i]->setSpriteSlowdown(slowdowns[static_cast<size_t>(i)]);
    ql::DisplayManager::getInstance().presentFrame();
}

void Session::loadJumpSoundOnce() {
    // The game loads the jump sound as play starts (the title's Enter); a
    // level played on its own starts there too, so it jumps with a sound.
    if (!ql::ResourceManager::getInstance().getSound(StartupResources::JUMP_SOUND.name))
        StartupResources::loadJumpSound();
}

void Session::startLevel(const std::string& path) {
    loadJumpSoundOnce();
    LevelParser::getInstance().startLevelFile(path);
}

void Session::startLevelText(const std::string& name, const std::string& text) {
    loadJumpSoundOnce();
    LevelParser::getInstance().startLevelText(name, text);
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
    LevelParser::getInstance().previewLevel(path);
    drawOnce();
}

void Session::previewText(const std::string& text) {
    LevelParser::getInstance().previewLevelText(text);
    drawOnce();
}
