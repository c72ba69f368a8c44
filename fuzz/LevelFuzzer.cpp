// libFuzzer target: the level file reader on any bytes, then a few hundred
// frames of the loaded level with seeded random keys (walking, jumps, pushes,
// restarts), so whatever the file creates also steps, collides and draws.
#include "FuzzWorkspace.h"
#include "RandomKeys.h"

#include "CellGrid.h"
#include "DisplayManager.h"
#include "GameManager.h"
#include "InputManager.h"
#include "LevelParser.h"
#include "ResourceManager.h"
#include "ScriptedInputSource.h"
#include "StartupResources.h"
#include "WorldManager.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

/// Frames played per input.
constexpr int FRAMES = 300;
const ql::Vector PARKED(-10, -10);

ql::ScriptedInputSource script;
ql::CellGrid grid;

// Takes every object the last input left behind out of the world: the level's
// own, then strays (bullets no gun remembers, a game-over screen).
void clearWorld(LevelParser& parser) {
    ql::WorldManager& world = ql::WorldManager::getInstance();
    parser.clearLevel();
    world.deleteQueued();
    const ql::ObjectArray left = world.getAllObjects();
    for (int i = 0; i < left.getCount(); ++i) {
        ql::Object* object = left[i];
        if (object != &parser && object != &parser.player && object != &parser.exit)
            world.queueDelete(object);
    }
    world.deleteQueued();
}

uint64_t fingerprint(const uint8_t* data, size_t size) {
    uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzworkspace::enter();
    ql::WorldManager::getInstance().startUp();
    ql::InputManager::getInstance().setSource(&script);
    ql::DisplayManager::getInstance().setRecorder(&grid);
    // Sprites give the objects their real sizes; sounds are left out (a level
    // file cannot change them, and they would only start audio threads).
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    for (const StartupResources::Entry& sprite : StartupResources::SPRITES)
        resources.loadSprite(sprite.path, sprite.name);
    LevelParser::getInstance().addLevel(fuzzworkspace::writeInput(nullptr, 0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzworkspace::writeInput(data, size);
    LevelParser& parser = LevelParser::getInstance();
    clearWorld(parser);
    script.reset();
    parser.player.setPosition(PARKED);
    parser.player.horizontalSpeed = 0;
    parser.player.verticalSpeed = 0;
    parser.player.walking = 0;
    parser.player.airborne = false;
    parser.exit.setPosition(PARKED);
    ql::GameManager& game = ql::GameManager::getInstance();
    game.setStepCount(0);

    // Level 0 of a one-level game: reaching the exit shows the game-over screen.
    parser.currentLevel = -1;
    parser.nextLevel();

    RandomKeys keys(fingerprint(data, size));
    std::vector<int> held;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const std::vector<int> now = keys.next();
        RandomKeys::apply(script, held, now);
        held = now;
        game.frame();
    }
    game.setGameOver(false);
    return 0;
}
