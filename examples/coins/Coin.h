// A coin: SOFT, so the player walks onto it (a SOFT piece never stops a
// move) and both hear the collision. Taken, it turns GHOST: the world no
// longer finds it, and it stays in the world to be placed again.
#ifndef COINS_COIN_H
#define COINS_COIN_H

#include "Board.h"

#include <Quillon/EngineEvents.h>
#include <Quillon/WorldManager.h>

namespace coins {

class Coin : public ql::Object {
public:
    Coin() {
        setType("Coin");
        setBox(cellBox());
        setAltitude(1);
        takeAway();
    }

    void placeAt(const ql::Vector& cell) {
        setPosition(cell);
        setSolidity(ql::SOFT);
        taken = false;
    }
    void takeAway() {
        setSolidity(ql::GHOST);
        taken = true;
    }
    bool isTaken() const { return taken; }

    int eventHandler(const ql::Event* event) override {
        if (!event->hasType(ql::EventCollision::TYPE)) return 0;
        // Enemies pass over coins; only the player takes one.
        const auto* hit = static_cast<const ql::EventCollision*>(event);
        if (!taken && hit->mover->getType() == "Player") {
            takeAway();
            ql::WorldManager::getInstance().broadcast(EventCoinTaken());
        }
        return 1;
    }

    void draw() override {
        if (!taken) ql::DisplayManager::getInstance().drawCell(getPosition(), '$', ql::YELLOW);
    }

private:
    bool taken = true;
};

} // namespace coins

#endif
