/*
 * Drives the engine's managers through start-up, the paced frame loop and shut-down. configure
 * hands settings to the display first and copies them here only when the display accepts them.
 * Both startUp forms start the log, display, world and input in that order, and the checked form
 * shuts everything down when the display fails. run calls frame and then paces from the frame's
 * start time. frame polls input, broadcasts the step event, moves objects, carries out queued
 * deletions, draws by altitude and presents.
 */
#include "GameManager.h"

#include "CellGrid.h"
#include "DisplayManager.h"
#include "EngineEvents.h"
#include "InputManager.h"
#include "LogManager.h"
#include "Object.h"
#include "ResourceManager.h"
#include "StopSignal.h"
#include "WorldManager.h"

namespace ql {

GameManager& GameManager::getInstance() {
    static GameManager instance;
    return instance;
}

// systemClock is declared before clock and pacer, so it is already constructed when the pacer
// keeps its reference.
GameManager::GameManager() : clock(&systemClock), pacer(systemClock) {
    setType("GameManager");
}

void GameManager::setClock(FrameClock* newClock) {
    clock = newClock ? newClock : &systemClock;
    // Rebuilding the pacer binds it to the chosen clock and the configured frame time, and zeroes
    // its carry.
    pacer = FramePacer(*clock, settings.frameTime);
}

StartResult GameManager::configure(const Settings& newSettings) {
    const StartResult taken = DisplayManager::getInstance().configure(newSettings);
    // A refusal from the display leaves these settings, the log path and the data folder
    // unchanged.
    if (!taken) return taken;
    settings = newSettings;
    LogManager::getInstance().setFilePath(settings.logFile);
    ResourceManager::getInstance().setDataFolder(settings.dataFolder);
    pacer = FramePacer(*clock, settings.frameTime);
    return taken;
}

StartResult GameManager::startUp(const Settings& newSettings) {
    const StartResult taken = configure(newSettings);
    if (!taken) return taken;
    startLog();
    const StartResult shown = DisplayManager::getInstance().startUpChecked();
    if (!shown) {
        // Also stops the log opened by startLog above.
        shutDown();
        return shown;
    }
    startWorldAndInput();
    return shown;
}

int GameManager::startUp() {
    startLog();
    // The result is ignored, so a missing font or window still leaves the world and input started.
    DisplayManager::getInstance().startUp();
    startWorldAndInput();
    return 0;
}

void GameManager::startLog() {
    LogManager& log = LogManager::getInstance();
    log.startUp();
    log.writeLog("I STARTED");
}

void GameManager::startWorldAndInput() {
    WorldManager::getInstance().startUp();
    InputManager::getInstance().startUp();
    started = true;
    gameOver = false;
}

int GameManager::startUpHeadless(InputSource& source, CellGrid* recorder) {
    LogManager& log = LogManager::getInstance();
    log.startUp();
    log.setFlush(true);
    WorldManager& world = WorldManager::getInstance();
    if (world.isStarted()) world.shutDown();
    world.startUp();
    InputManager::getInstance().setSource(&source);
    DisplayManager::getInstance().setRecorder(recorder);
    started = true;
    gameOver = false;
    stepCount = 0;
    return 0;
}

void GameManager::shutDown() {
    LogManager::getInstance().shutDown();
    InputManager::getInstance().shutDown();
    DisplayManager::getInstance().shutDown();
    WorldManager::getInstance().shutDown();
    gameOver = true;
    started = false;
}

void GameManager::run() {
    stepCount = 0;
    // Each run begins at frame 0 with no carried over- or undersleep.
    pacer.reset();
    // A stop signal ends the loop between frames, as Escape does.
    while (!gameOver && !StopSignal::received()) {
        const long long start = clock->nowMs();
        frame();
        pacer.pace(start);
    }
    if (StopSignal::received()) gameOver = true;
}

void GameManager::frame() {
    WorldManager& world = WorldManager::getInstance();
    DisplayManager& display = DisplayManager::getInstance();

    InputManager::getInstance().pollInput();

    const EventStep step(stepCount);
    // Handlers see the step before any object moves in this frame.
    world.broadcast(step);

    movePass();
    // Queued deletions happen after the move pass and before drawing.
    world.deleteQueued();

    // Cleared each frame so the recorder holds only this frame's cells.
    if (CellGrid* recorder = display.getRecorder()) recorder->clear();
    drawPass();
    if (afterDraw) afterDraw();
    // Flushes batched cells, shows the frame and clears the window for the next one.
    display.presentFrame();

    ++stepCount;
}

void GameManager::movePass() {
    WorldManager& world = WorldManager::getInstance();
    const ObjectArray& objects = world.liveObjects();
    // The count is read again at every step: objects added during the pass move too.
    for (int i = 0; i < objects.getCount(); ++i) {
        Object* object = objects[i];
        const Vector next = object->nextPosition();
        const Vector now = object->getPosition();
        // Exact comparison; a NaN counts as a change.
        if (!(next.x == now.x) || !(next.y == now.y)) world.moveObject(object, next);
    }
}

void GameManager::drawPass() {
    WorldManager& world = WorldManager::getInstance();
    const ObjectArray& objects = world.liveObjects();
    const Box& view = world.getView();
    // Layer 0 draws first, so higher altitudes land on top. Every layer rescans all objects: with
    // altitudes 0..4, that is five scans per frame.
    for (int layer = 0; layer <= MAX_ALTITUDE; ++layer) {
        for (int i = 0; i < objects.getCount(); ++i) {
            Object* object = objects[i];
            if (object->getAltitude() != layer) continue;
            // The object's box is moved to its position before the test, and objects outside the
            // view get no draw call.
            if (boxesIntersect(worldBox(object->getBox(), object->getPosition()), view)) object->draw();
        }
    }
}

} // namespace ql
