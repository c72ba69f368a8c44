#ifndef CUBE_H
#define CUBE_H

#include "Object.h"
#include "Vector.h"

/// A SOLID block that falls, slides when the player asks (F) from next to
/// it, and rests 0.01 from whatever SOLID object it meets. Created by a
/// level's "cube" record; deleted when the level is cleared.
class Cube : public ql::Object {
public:
    Cube();

    /// Handles "ql::step", "cubeMove", "eventPlayer" and "ql::collision".
    int eventHandler(const ql::Event* event) override;

    /// Moves by vertical cells if that is not 0, else by horizontal cells. A
    /// fall past the screen's bottom or top is refused and zeroes
    /// verticalSpeed; a slide is refused only when x would leave [0, 80),
    /// the cube's width not counted. 0 when moved, -1 otherwise.
    int tryMove(float vertical, float horizontal);

    /// Position of the latest EventPlayer; only x is used.
    ql::Vector lastPlayerPosition;
    /// Cells per step to the right (negative: left).
    float horizontalSpeed;
    /// Cells per step downward (negative: upward).
    float verticalSpeed;

private:
    int handleStep();
    int handlePush(const ql::Event* event);
    int handleCollision(const ql::Event* event);
    /// A correcting move from within collision handling, bounded by
    /// MAX_ADJUST_DEPTH.
    void adjust(float vertical, float horizontal);

    /// Depth of the position adjustments currently under way.
    int adjustDepth;
};

#endif
