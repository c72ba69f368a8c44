#ifndef RANDOM_KEYS_H
#define RANDOM_KEYS_H

#include "ScriptedInputSource.h"
#include "SplitMix64.h"

#include <cstdint>
#include <vector>

/// Seeded random play: runs of 1 to 30 frames, each holding a few keys a
/// player would hold together (walk right or left, jump while walking, push a
/// cube with F, stand still), and now and then a tap of L (restart). The same
/// seed gives the same keys on every machine and build.
class RandomKeys {
public:
    explicit RandomKeys(uint64_t seed);

    /// Keys (SFML numbers) to hold in the next frame.
    std::vector<int> next();

    /// Presses and releases keys on the script so that exactly now is held,
    /// releases first; before is what was held until now.
    static void apply(ql::ScriptedInputSource& input, const std::vector<int>& before,
                      const std::vector<int>& now);

    /// A number from 0 to bound - 1 (bound > 0), from the same stream.
    uint32_t below(uint32_t bound);

private:
    SplitMix64 random;
    std::vector<int> held;
    int framesLeft = 0;
};

#endif
