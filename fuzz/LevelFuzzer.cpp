// libFuzzer target: the level file reader on any bytes, then a few hundred
// frames of the loaded level with seeded random keys (walking, jumps, pushes,
// restarts), so whatever the file creates also steps, collides and draws.
// A level whose objects pile up makes every frame cost about (broadcasts +
// moves) x objects handler calls, which grows with the square of the pile; the
// frames stop early once an input has spent a fixed budget of that work, so
// every input ends in bounded time.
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

/// Frames played per input, unless the work budget runs out first.
constexpr int FRAMES = 300;
/// Handler calls (estimated) an input may spend on its frames: about nine
/// times what the busiest shipped level spends in 300 frames.
constexpr long long WORK_BUDGET = 1000000;

ql::ScriptedInputSource script;
ql::CellGrid grid;

// Hears every broadcast (a GHOST outside the world's view, never drawn).
class BroadcastCounter : public ql::Object {
public:
    BroadcastCounter() {
        setType("BroadcastCounter");
        setSolidity(ql::GHOST);
        setAltitude(-1);
        setPosition(ql::Vector(-100, -100));
    }
    int eventHandler(const ql::Event*) override {
        ++heard;
        return 0;
    }
    long long heard = 0;
};

BroadcastCounter* counter = nullptr;

uint64_t fingerprint(const uint8_t* data, size_t size) {
    uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzworkspace::enter(argc, argv);
    ql::GameManager::getInstance().startUpHeadless(script, &grid);
    // Sprites give the objects their real sizes; sounds are left out (a level
    // file cannot change them, and they would only start audio threads).
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    for (const StartupResources::Entry& sprite : StartupResources::SPRITES)
        resources.loadSprite(sprite.path, sprite.name);
    LevelParser::getInstance().addLevel(fuzzworkspace::writeInput(nullptr, 0));
    counter = new BroadcastCounter;
    // Lives through every input's fresh start.
    counter->setOwnedByWorld(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzworkspace::writeInput(data, size);
    script.reset();
    // Level 0 of a one-level game, started afresh with whatever the last input
    // left deleted: reaching the exit shows the game-over screen.
    LevelParser::getInstance().startLevel(0);

    ql::GameManager& game = ql::GameManager::getInstance();
    ql::WorldManager& world = ql::WorldManager::getInstance();
    RandomKeys keys(fingerprint(data, size));
    std::vector<int> held;
    long long work = 0;
    for (int frame = 0; frame < FRAMES && work < WORK_BUDGET; ++frame) {
        const std::vector<int> now = keys.next();
        RandomKeys::apply(script, held, now);
        held = now;
        counter->heard = 0;
        world.resetMoveCounters();
        game.frame();
        // Every broadcast and every move's collision search visits each object.
        work += (counter->heard + world.getMoveCalls()) * world.liveObjects().getCount();
    }
    game.setGameOver(false);
    return 0;
}
