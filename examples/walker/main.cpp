// A character walking in a box and bumping into its wall: the smallest game
// on the Quillon engine. Hold A or D to walk; Escape quits. Run it from a
// folder holding "ql-font.ttf" (the build copies it there). It writes
// "quillon.log" in that folder. WalkerRoom.h holds the room and the walker.
#include "WalkerRoom.h"

#include <Quillon/GameManager.h>
#include <Quillon/LogManager.h>
#include <Quillon/Settings.h>

#include <cstdio>

int main() {
    // Start-up first: the log, the window and the world. Unlike startUp(),
    // the call with settings says what failed: no display, no font. These
    // settings are the engine's own; a game changes what it needs.
    const ql::Settings settings;
    ql::GameManager& game = ql::GameManager::getInstance();
    const ql::StartResult started = game.startUp(settings);
    if (!started) {
        std::fprintf(stderr, "walker: %s\n", started.reason.c_str());
        return 1;
    }
    ql::LogManager::getInstance().setFlush(true);

    walker::buildRoom();
    game.run();      // one frame every 33 ms until setGameOver(true)
    game.shutDown(); // stops the managers; the world deletes its objects
    return 0;
}
