#ifndef BELT_H
#define BELT_H

#include "Object.h"

/// A SOFT conveyor: sets a cube's horizontal speed to its intensity and adds
/// its intensity to the player's, at every overlapping move, with the sound
/// "spring". Drawn "belt" when intensity > 0, else "belt2".
class Belt : public ql::Object {
public:
    explicit Belt(float intensity);

    /// Handles "ql::collision" only.
    int eventHandler(const ql::Event* event) override;

    /// Horizontal speed per contact (cells/step, negative is to the left).
    float intensity;
};

#endif
