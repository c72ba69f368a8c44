// The coin game, apart from main.cpp so a headless test can play it too:
// its settings, its sounds and the one call that builds a game.
#ifndef COINS_COIN_GAME_H
#define COINS_COIN_GAME_H

#include "Board.h"
#include "Referee.h"

#include <Quillon/ResourceManager.h>
#include <Quillon/Settings.h>

#include <string>

namespace coins {

// The engine's 80 x 24 grid, ten frames a second: one cell a frame is a
// walking pace.
inline ql::Settings settings(const std::string& fontFile) {
    ql::Settings chosen;
    chosen.title = "Coins";
    chosen.fontFile = fontFile;
    chosen.logFile = "coins.log";
    chosen.frameTime = 100;
    return chosen;
}

// Loads "coin.wav" and "caught.wav" from folder (make_sounds writes them).
// False when either cannot be read; the game then plays without them.
inline bool loadSounds(const std::string& folder) {
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    const bool coin = resources.loadSound(folder + "/coin.wav", "coin") == 0;
    const bool caught = resources.loadSound(folder + "/caught.wav", "caught") == 0;
    return coin && caught;
}

// The walls, then the referee, which makes the player, the enemies and the
// coins. Call it after start-up (the world's start-up empties it); the world
// owns every object and deletes them at its shut-down.
inline Referee* buildGame() {
    buildWalls();
    return new Referee;
}

} // namespace coins

#endif
