// The coin game on the Quillon engine: walk with A/D/W/S or the arrows,
// take the coins, keep away from the enemies; R restarts, Escape quits.
// CoinGame.h and the headers beside it hold the game.
#include "CoinGame.h"

#include <cstdio>

int main() {
    ql::GameManager& game = ql::GameManager::getInstance();
    const ql::StartResult started = game.startUp(coins::settings(COINS_FONT_FILE));
    if (!started) return std::fprintf(stderr, "coins: %s\n", started.reason.c_str()), 1;
    if (!coins::loadSounds(COINS_SOUND_FOLDER)) std::fprintf(stderr, "coins: no sounds in %s\n", COINS_SOUND_FOLDER);
    coins::buildGame(); // joins the world, which deletes it at shut-down
    game.run();
    game.shutDown();
    return 0;
}
