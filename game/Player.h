#ifndef PLAYER_H
#define PLAYER_H

#include "Object.h"

/// Speed change per held walking key, and friction per step (cells/step).
constexpr float WALK_ACCELERATION = 0.075f;
/// Bound on the acceleration by the walking keys (cells/step).
constexpr float WALK_LIMIT = 1.05f;
/// Vertical speed given by a jump (cells/step, negative is upward).
constexpr float JUMP_SPEED = -0.7f;
/// Added to the player's vertical speed every step (cells/step²).
constexpr float PLAYER_GRAVITY = 0.06f;
/// Gap left between a mover and the object it was stopped against (cells).
constexpr float CONTACT_GAP = 0.01f;
/// Nested position adjustments deeper than this are not attempted: a mover
/// caught between overlapping obstacles stays put instead of recursing.
constexpr int MAX_ADJUST_DEPTH = 4;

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
