#ifndef PLAYER_H
#define PLAYER_H

#include "Object.h"

/// The figure steered from the keyboard: walks with inertia (A, D), jumps
/// (Space), falls, stops 0.01 short of SOLID objects, asks cubes to slide (F)
/// and restarts the level (L). Moves itself in its step through moveObject;
/// its engine velocity stays zero. Owned by the LevelParser.
class Player : public ql::Object {
public:
    Player();

    /// Handles "ql::keyboard", "ql::step", "spike" and "ql::collision".
    int eventHandler(const ql::Event* event) override;

    /// Moves by vertical cells if that is not 0, else by horizontal cells,
    /// staying inside the screen: a move past an edge is refused and zeroes
    /// the speed of that axis (a vertical one also clears airborne).
    /// 0 when moveObject moved the player, -1 otherwise.
    int tryMove(float vertical, float horizontal);

    /// Both speeds 0, as a level places the Player.
    void stop();
    /// At rest as on a level's first frame: stopped, no walking key held,
    /// not airborne, no adjustment under way.
    void resetMotion();

    /// 1 while a walking key is held: no friction then.
    int walking;
    /// Not standing on anything: no jump.
    bool airborne;
    /// Cells per step to the right (negative: left).
    float horizontalSpeed;
    /// Cells per step downward (negative: upward).
    float verticalSpeed;

private:
    int handleKeyboard(const ql::Event* event);
    int handleStep();
    int handleCollision(const ql::Event* event);
    /// A correcting move made from within collision handling, bounded by
    /// MAX_ADJUST_DEPTH.
    void adjust(float vertical, float horizontal);

    /// Depth of the position adjustments currently under way.
    int adjustDepth;
};

#endif
