// The player: a '@' that walks one cell a frame while a direction key is
// held. It only sets its velocity; the frame's move pass moves it, and the
// walls (SOLID, as the player is) stop it there.
#ifndef COINS_PLAYER_H
#define COINS_PLAYER_H

#include "Board.h"

#include <Quillon/EngineEvents.h>
#include <Quillon/InputManager.h>
#include <Quillon/Keys.h>
#include <Quillon/WorldManager.h>

namespace coins {

class Player : public ql::Object {
public:
    static constexpr int START_X = 40;
    static constexpr int START_Y = 12;

    Player() {
        setType("Player");
        setBox(cellBox());
        setAltitude(3); // over the coins
        restart();
    }

    // Back at the start, standing still.
    void restart() {
        setPosition(ql::Vector(START_X, START_Y));
        setVelocity(ql::Vector(0, 0));
    }
    // An inactive player (the game is over) neither moves nor shows.
    void setActive(bool value) { active = value; }

    int eventHandler(const ql::Event* event) override {
        if (event->hasType(ql::EventStep::TYPE)) {
            // Asked of the input state, not of key events: the engine sends
            // KEY_HELD only for the lowest key held, and W (22) is lower
            // than every arrow.
            setVelocity(active ? heldDirection() : ql::Vector(0, 0));
            return 1;
        }
        if (event->hasType(ql::EventCollision::TYPE)) {
            // The player hears its collisions as the mover and as the one
            // moved into: an enemy stepping onto it catches it too.
            const auto* hit = static_cast<const ql::EventCollision*>(event);
            const ql::Object* other = hit->mover == this ? hit->other : hit->mover;
            if (active && other->getType() == "Enemy") ql::WorldManager::getInstance().broadcast(EventCaught());
            return 1;
        }
        return 0;
    }

    void draw() override {
        if (active) ql::DisplayManager::getInstance().drawCell(getPosition(), '@', ql::GREEN);
    }

private:
    // One step: left or right first, else up or down, else none.
    static ql::Vector heldDirection() {
        const ql::InputManager& input = ql::InputManager::getInstance();
        auto down = [&input](int letter, int arrow) { return input.isKeyDown(letter) || input.isKeyDown(arrow); };
        if (down(ql::key::A, ql::key::LEFT)) return ql::Vector(-1, 0);
        if (down(ql::key::D, ql::key::RIGHT)) return ql::Vector(1, 0);
        if (down(ql::key::W, ql::key::UP)) return ql::Vector(0, -1);
        if (down(ql::key::S, ql::key::DOWN)) return ql::Vector(0, 1);
        return ql::Vector(0, 0);
    }

    bool active = true;
};

} // namespace coins

#endif
