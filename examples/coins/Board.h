// The room of the coin game: where its walls stand, the sizes every piece
// shares, and the game's own events, by which the pieces tell the referee
// what happened to them.
#ifndef COINS_BOARD_H
#define COINS_BOARD_H

#include <Quillon/DisplayManager.h>
#include <Quillon/Event.h>
#include <Quillon/Object.h>
#include <Quillon/Vector.h>

namespace coins {

// The room's walls; the pieces move on the cells between them.
constexpr int LEFT = 4;
constexpr int RIGHT = 75;
constexpr int TOP = 2;
constexpr int BOTTOM = 21;

// Boxes that only share an edge collide, so a piece whose box filled its
// whole cell would meet the pieces in the cells beside it. Every box here is
// a little smaller than its cell: only pieces in the same cell meet.
constexpr float CELL_BOX = 0.98f;

inline ql::Box cellBox() { return ql::Box(ql::Vector(0, 0), CELL_BOX, CELL_BOX); }

// One '#' of the walls: SOLID (an Object's default), so it stops the SOLID
// player and enemies, which the world tells by a collision.
class Wall : public ql::Object {
public:
    Wall(int x, int y) {
        setType("Wall");
        setBox(cellBox());
        setPosition(ql::Vector(static_cast<float>(x), static_cast<float>(y)));
    }
    void draw() override { ql::DisplayManager::getInstance().drawCell(getPosition(), '#', ql::BLUE); }
};

inline void buildWalls() {
    for (int x = LEFT; x <= RIGHT; ++x) {
        new Wall(x, TOP);
        new Wall(x, BOTTOM);
    }
    for (int y = TOP + 1; y < BOTTOM; ++y) {
        new Wall(LEFT, y);
        new Wall(RIGHT, y);
    }
}

// The game's own events, broadcast to every object. Plain names: "ql::"
// belongs to the engine.
class EventCoinTaken : public ql::Event {
public:
    static constexpr const char* TYPE = "coin taken";
    EventCoinTaken() : ql::Event(TYPE) {}
};

class EventCaught : public ql::Event {
public:
    static constexpr const char* TYPE = "player caught";
    EventCaught() : ql::Event(TYPE) {}
};

} // namespace coins

#endif
