#ifndef SPRING_H
#define SPRING_H

#include "Object.h"

/// A SOFT piece that gives the player or a cube moving into it a vertical
/// speed, with the sound "spring". Created by a level's "spring" record.
class Spring : public ql::Object {
public:
    explicit Spring(float intensity);

    /// Handles "ql::collision" only.
    int eventHandler(const ql::Event* event) override;

    /// Vertical speed given to a mover (cells/step, negative is upward).
    float intensity;
};

#endif
