#ifndef PHYSICS_H
#define PHYSICS_H

// How the game's movers move: the player, cubes and two-way enemies. Units
// are cells and steps (one frame). Each of the three has its own tryMove and
// collision handling, on purpose: their rules differ in detail, and a comment
// at each copy says how.

/// Speed change per held walking key, and friction per step (cells/step).
constexpr float WALK_ACCELERATION = 0.075f;
/// Bound on the acceleration by the walking keys (cells/step).
constexpr float WALK_LIMIT = 1.05f;
/// Vertical speed given by a jump, and by a stomp on a two-way enemy
/// (cells/step, negative is upward).
constexpr float JUMP_SPEED = -0.7f;
/// Added to the player's vertical speed every step (cells/step²).
constexpr float PLAYER_GRAVITY = 0.06f;

/// Horizontal speed a sliding cube loses per step (cells/step), worked in
/// double precision.
constexpr double CUBE_FRICTION = 0.06;
/// Vertical speed a cube or a two-way enemy gains per step (cells/step²),
/// worked in double precision.
constexpr double CUBE_GRAVITY = 0.05;

/// Cells a two-way enemy walks per step.
constexpr float PATROL_STEP = 1.0f;

/// Gap the player and cubes leave between themselves and the object they
/// were stopped against (cells).
constexpr float CONTACT_GAP = 0.01f;
/// Nested position adjustments deeper than this are not attempted: a mover
/// caught between overlapping obstacles stays put instead of recursing.
constexpr int MAX_ADJUST_DEPTH = 4;

#endif
