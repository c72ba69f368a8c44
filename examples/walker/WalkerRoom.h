// The walker's world: a character walking in a box and bumping into its wall.
// Kept apart from main.cpp so a headless test can build the same room, press
// the same keys and look at the recorded cells.
#ifndef WALKER_ROOM_H
#define WALKER_ROOM_H

#include <Quillon/DisplayManager.h>
#include <Quillon/EngineEvents.h>
#include <Quillon/GameManager.h>
#include <Quillon/Keys.h>
#include <Quillon/LogManager.h>
#include <Quillon/Object.h>
#include <Quillon/WorldManager.h>

namespace walker {

// Touching counts as colliding: boxes that only share an edge still meet.
// A one-cell object whose box were 1 x 1 would meet both neighbours of a row
// of walls, so a wall cell's box is a little smaller than its cell.
constexpr float CELL_BOX = 0.98f;

// One '#' of the box's walls. SOLID (the default) stops other SOLID movers.
class Wall : public ql::Object {
public:
    Wall(float x, float y) {
        setType("Wall");
        setBox(ql::Box(ql::Vector(0, 0), CELL_BOX, CELL_BOX));
        setPosition(ql::Vector(x, y));
    }
    void draw() override { ql::DisplayManager::getInstance().drawCell(getPosition(), '#', ql::WHITE); }
};

// The walker: moves itself on every step event by asking the world to move it;
// the world refuses when a wall is in the way and tells both by a collision.
class Walker : public ql::Object {
public:
    Walker() {
        setType("Walker");
        setBox(ql::Box(ql::Vector(0, 0), CELL_BOX, CELL_BOX));
        setPosition(ql::Vector(40, 12));
        setAltitude(3); // drawn over the walls
    }

    // Every object hears every event; the type string says which one it is.
    int eventHandler(const ql::Event* event) override {
        if (event->getType() == ql::EventKeyboard::TYPE) {
            const auto* key = static_cast<const ql::EventKeyboard*>(event);
            // A held key is reported once per frame as KEY_HELD.
            if (key->action == ql::KEY_HELD && key->key == ql::key::A) heading = -1;
            if (key->action == ql::KEY_HELD && key->key == ql::key::D) heading = 1;
            if (key->action == ql::KEY_PRESS && key->key == ql::key::ESCAPE)
                ql::GameManager::getInstance().setGameOver(true); // ends run() after this frame
            return 1;
        }
        if (event->getType() == ql::EventStep::TYPE) {
            if (heading != 0) {
                const ql::Vector next(getPosition().x + 0.5f * static_cast<float>(heading), getPosition().y);
                // -1: a SOLID wall stopped us (our collision handler ran first).
                ql::WorldManager::getInstance().moveObject(this, next);
            }
            heading = 0;
            return 1;
        }
        if (event->getType() == ql::EventCollision::TYPE) {
            const auto* hit = static_cast<const ql::EventCollision*>(event);
            if (hit->other->getType() == "Wall") ++bumps;
            ql::LogManager::getInstance().writeLog("bump %d", bumps);
            return 1;
        }
        return 0;
    }

    void draw() override {
        ql::DisplayManager& display = ql::DisplayManager::getInstance();
        display.drawCell(getPosition(), '@', bumps % 2 ? ql::RED : ql::YELLOW);
        // drawString centres its text on x; the help line starts at column 2.
        display.drawText(ql::Vector(2, 1), "A/D walk, Escape quits", ql::TextAlign::LEFT, ql::WHITE);
    }

private:
    int heading = 0; // -1 left, 1 right, 0 still (this frame)
    int bumps = 0;
};

// The box's walls and the walker in it. Call it after start-up: an object made
// before the world has started would be lost when start-up empties it.
// Objects are made with new and join the world in their constructor. The
// world deletes them at its shut-down: never make one on the stack.
inline void buildRoom() {
    for (int x = 20; x <= 60; ++x) {
        new Wall(static_cast<float>(x), 8);
        new Wall(static_cast<float>(x), 16);
    }
    for (int y = 9; y <= 15; ++y) {
        new Wall(20, static_cast<float>(y));
        new Wall(60, static_cast<float>(y));
    }
    new Walker;
}

} // namespace walker

#endif
