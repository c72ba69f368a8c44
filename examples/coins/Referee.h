// The referee keeps the score and the lives, draws them, places the coins
// wave after wave, plays the sounds and ends or restarts the game. The
// pieces tell it what happened by the game's events; it answers by calling
// them, as it made them.
#ifndef COINS_REFEREE_H
#define COINS_REFEREE_H

#include "Board.h"
#include "Coin.h"
#include "Enemy.h"
#include "Player.h"

#include <Quillon/EngineEvents.h>
#include <Quillon/GameManager.h>
#include <Quillon/Keys.h>
#include <Quillon/ResourceManager.h>

#include <cstdint>
#include <string>
#include <vector>

namespace coins {

constexpr int LIVES = 3;
constexpr int COIN_VALUE = 10;
constexpr int COINS_A_WAVE = 8;
constexpr int PATROL_PACE = 2; // a patroller steps on every 2nd frame
constexpr int CHASE_PACE = 3;  // the chaser on every 3rd: slower than the player

class Referee : public ql::Object {
public:
    Referee() {
        setType("Referee");
        setSolidity(ql::GHOST); // meets nothing; it is only here to hear and draw
        setAltitude(ql::MAX_ALTITUDE);
        player = new Player;
        enemies.push_back(new Enemy(ql::Vector(20, 6), ql::Vector(1, 0), PATROL_PACE));
        enemies.push_back(new Enemy(ql::Vector(60, 17), ql::Vector(0, -1), PATROL_PACE));
        enemies.push_back(new Enemy(ql::Vector(70, 19), CHASE_PACE, player));
        for (int i = 0; i < COINS_A_WAVE; ++i) coins.push_back(new Coin);
        restart();
    }

    // A new game: full lives, no score, the first wave's coins.
    void restart() {
        score = 0;
        lives = LIVES;
        wave = 1;
        over = false;
        player->restart();
        player->setActive(true);
        for (Enemy* enemy : enemies) {
            enemy->restart();
            enemy->setActive(true);
        }
        placeCoins();
    }

    int eventHandler(const ql::Event* event) override {
        if (event->hasType(EventCoinTaken::TYPE)) {
            score += COIN_VALUE;
            ql::ResourceManager::getInstance().playSound("coin");
            if (coinsLeft() == 0) {
                ++wave;
                placeCoins();
            }
            return 1;
        }
        if (event->hasType(EventCaught::TYPE)) {
            caught();
            return 1;
        }
        if (event->hasType(ql::EventKeyboard::TYPE)) {
            const auto* key = static_cast<const ql::EventKeyboard*>(event);
            if (key->action != ql::KEY_PRESS) return 0;
            if (key->key == ql::key::R) restart();
            if (key->key == ql::key::ESCAPE) ql::GameManager::getInstance().setGameOver(true);
            return 1;
        }
        return 0;
    }

    void draw() override {
        ql::DisplayManager& display = ql::DisplayManager::getInstance();
        // Text is centred on a whole column: positions are not rounded, and
        // one at x.5 would stand half a cell off the grid in the window.
        const float middle = (LEFT + RIGHT + 1) / 2;
        display.drawText(ql::Vector(LEFT, 0), "Score " + std::to_string(score), ql::TextAlign::LEFT, ql::WHITE);
        display.drawText(ql::Vector(middle, 0), "Wave " + std::to_string(wave), ql::TextAlign::CENTRE, ql::CYAN);
        display.drawText(ql::Vector(RIGHT, 0), "Lives " + std::to_string(lives), ql::TextAlign::RIGHT, ql::RED);
        display.drawText(ql::Vector(middle, 23), "A/D/W/S or arrows walk   R restarts   Escape quits",
                         ql::TextAlign::CENTRE, ql::WHITE);
        if (!over) return;
        display.drawText(ql::Vector(middle, 9), "GAME OVER", ql::TextAlign::CENTRE, ql::RED);
        display.drawText(ql::Vector(middle, 11), "Final score " + std::to_string(score), ql::TextAlign::CENTRE,
                         ql::YELLOW);
        display.drawText(ql::Vector(middle, 13), "R plays again", ql::TextAlign::CENTRE, ql::WHITE);
    }

    int getScore() const { return score; }
    int getLives() const { return lives; }
    bool isOver() const { return over; }

private:
    void caught() {
        // One enemy at most meets the player in a move: the enemies are
        // SOLID, so no two share a cell, and a box meets only its own cell's.
        if (over) return;
        --lives;
        ql::ResourceManager::getInstance().playSound("caught");
        // Everyone back to the start, so the enemy that caught the player is
        // not on it again at once; the coins stay as they are.
        player->restart();
        for (Enemy* enemy : enemies) enemy->restart();
        if (lives > 0) return;
        over = true;
        player->setActive(false);
        for (Enemy* enemy : enemies) enemy->setActive(false);
        for (Coin* coin : coins) coin->takeAway();
    }

    int coinsLeft() const {
        int left = 0;
        for (const Coin* coin : coins) left += coin->isTaken() ? 0 : 1;
        return left;
    }

    // The first wave is laid out by hand (one coin four cells right of the
    // player's start); later ones come from a generator seeded with the
    // wave's number, so every game has the same waves.
    void placeCoins() {
        static const int firstWave[COINS_A_WAVE][2] = {{44, 12}, {10, 5}, {70, 5}, {10, 18},
                                                       {30, 9},  {50, 15}, {65, 10}, {25, 18}};
        std::vector<ql::Vector> used{player->getPosition()};
        for (const Coin* coin : coins) used.push_back(coin->getPosition()); // the last wave's cells
        std::uint32_t state = static_cast<std::uint32_t>(wave);
        auto nextCell = [&state] {
            state = state * 1664525u + 1013904223u; // a linear congruential generator
            return ql::Vector(static_cast<float>(LEFT + 1 + (state >> 8) % (RIGHT - LEFT - 1)),
                              static_cast<float>(TOP + 1 + (state >> 20) % (BOTTOM - TOP - 1)));
        };
        for (size_t i = 0; i < coins.size(); ++i) {
            ql::Vector cell(static_cast<float>(firstWave[i][0]), static_cast<float>(firstWave[i][1]));
            if (wave > 1) {
                do cell = nextCell();
                while (isUsed(used, cell));
            }
            used.push_back(cell);
            coins[i]->placeAt(cell);
        }
    }
    static bool isUsed(const std::vector<ql::Vector>& cells, const ql::Vector& cell) {
        for (const ql::Vector& used : cells)
            if (used == cell) return true;
        return false;
    }

    Player* player;
    std::vector<Enemy*> enemies;
    std::vector<Coin*> coins;
    int score = 0;
    int lives = LIVES;
    int wave = 1;
    bool over = false;
};

} // namespace coins

#endif
