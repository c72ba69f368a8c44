#ifndef PHYSICS_LAB_H
#define PHYSICS_LAB_H

#include "Session.h"

#include <string>
#include <vector>

class Player;
namespace ql {
class Object;
}

/// Tiny levels played headless by the real game, to measure its physics as
/// a player meets it: each is read from level text by the game's loader and
/// stepped a whole frame at a time (input, step, move) by the game's loop.
/// One per process, as it holds the Session.
class PhysicsLab {
public:
    /// The top of the floor that scenes stand on.
    static constexpr int FLOOR_ROW = 22;
    /// Where a mover two rows tall is placed: one row above the floor, onto
    /// which it drops. Placed touching the floor it would never move (the
    /// game takes the touch for a side-on collision).
    static constexpr int DROP_ROW = FLOOR_ROW - 3;

    PhysicsLab();

    /// Starts a level with the player spawned at column x on DROP_ROW, the
    /// exit out of reach in the top-left corner, and these records (a
    /// full-width floor first unless withFloor is false). With settle, runs
    /// frames until the player stands still on something.
    void start(int spawnX, const std::string& records, bool withFloor = true, bool settle = true);

    void frame();
    void frames(int count);
    void press(int key);
    void release(int key);

    Player& player();
    /// The objects of that type now in the world, in world order.
    static std::vector<ql::Object*> objects(const std::string& type);

    // The level records the scenes are made of, as a level file writes them.
    static std::string horizontal(int length, int x, int y);
    static std::string spring(double strength, int x, int y);
    static std::string belt(double strength, int x, int y);
    static std::string cube(int x, int y);
    static std::string gun(int direction, int x, int y);
    static std::string twoWay(int x, int y, int leftLimit, int rightLimit);

private:
    Session session;
};

#endif
