#ifndef PROGRESS_KEYS_H
#define PROGRESS_KEYS_H

#include "KeyPlan.h"

#include "SplitMix64.h"

#include <cstdint>

/// Seeded random play that tends to make progress: runs of 3 to 20 frames
/// of walking, jumping while walking, jumping, pushing (F) and standing
/// still, with the walking runs twice as often toward the exit as away from
/// it. Never L. The same seed gives the same keys on every machine.
class ProgressKeys {
public:
    explicit ProgressKeys(uint64_t seed);

    /// Keys for the next frame; toward is +1 when the exit is to the right
    /// of the player, -1 when to the left, 0 for no preference.
    KeyPlan::Mask next(int toward);
    /// A number from 0 to bound - 1 (bound > 0).
    uint32_t below(uint32_t bound);

private:
    SplitMix64 random;
    KeyPlan::Mask held = 0;
    int framesLeft = 0;
};

#endif
