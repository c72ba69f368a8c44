// An enemy: a patroller walks one way until a wall or another enemy stops it,
// then turns back; a chaser steps towards the player. Both are SOLID, so the
// walls stop them, and both move only on every pace-th frame: their velocity
// is one cell on those frames and nothing on the others.
#ifndef COINS_ENEMY_H
#define COINS_ENEMY_H

#include "Board.h"

#include <Quillon/EngineEvents.h>

namespace coins {

class Enemy : public ql::Object {
public:
    // A patroller: heading is its first direction.
    Enemy(const ql::Vector& start, const ql::Vector& heading, int pace)
        : start(start),
          firstHeading(heading),
          pace(pace) {
        setType("Enemy");
        setBox(cellBox());
        setAltitude(2);
        restart();
    }
    // A chaser of target (not owned; it lives in the world as long as this one).
    Enemy(const ql::Vector& start, int pace, const ql::Object* target) : Enemy(start, ql::Vector(0, 0), pace) {
        this->target = target;
    }

    void restart() {
        setPosition(start);
        setVelocity(ql::Vector(0, 0));
        heading = firstHeading;
    }
    void setActive(bool value) { active = value; }

    int eventHandler(const ql::Event* event) override {
        if (event->hasType(ql::EventStep::TYPE)) {
            const int step = static_cast<const ql::EventStep*>(event)->stepCount;
            const bool moves = active && step % pace == 0;
            setVelocity(moves ? (target ? towardsTarget() : heading) : ql::Vector(0, 0));
            return 1;
        }
        if (event->hasType(ql::EventCollision::TYPE)) {
            // Stopped by a wall or an enemy: a patroller turns back.
            const auto* hit = static_cast<const ql::EventCollision*>(event);
            const std::string& other = hit->other->getType();
            if (hit->mover == this && (other == "Wall" || other == "Enemy")) heading = heading * -1.0f;
            return 1;
        }
        return 0;
    }

    void draw() override {
        if (!active) return;
        ql::DisplayManager::getInstance().drawCell(getPosition(), target ? 'X' : 'E', target ? ql::RED : ql::MAGENTA);
    }

private:
    // One cell along the axis where the target is farther away.
    ql::Vector towardsTarget() const {
        const float dx = target->getPosition().x - getPosition().x;
        const float dy = target->getPosition().y - getPosition().y;
        auto sign = [](float value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); };
        if (dx * dx >= dy * dy) return ql::Vector(sign(dx), 0);
        return ql::Vector(0, sign(dy));
    }

    ql::Vector start;
    ql::Vector firstHeading;
    ql::Vector heading;
    int pace;
    const ql::Object* target = nullptr;
    bool active = true;
};

} // namespace coins

#endif
