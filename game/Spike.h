#ifndef SPIKE_H
#define SPIKE_H

#include "Object.h"

/// A fixed SOLID hazard: any collision with the player broadcasts an
/// EventSpike (the player dies on it). A button whose trigger equals the
/// spike's position takes it out of the world.
class Spike : public ql::Object {
public:
    /// 0 up ("spike"), 1 "spikeleft", 2 "spikeright"; any other value: no
    /// sprite, a 1 × 1 box. The direction is not kept.
    explicit Spike(int direction);

    /// Handles "ql::collision" and "button".
    int eventHandler(const ql::Event* event) override;
};

#endif
