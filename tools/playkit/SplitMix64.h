#ifndef SPLIT_MIX_64_H
#define SPLIT_MIX_64_H

#include <cstdint>

/// A small seeded random stream (splitmix64) for the tools' random play. The
/// standard distributions differ between libraries; this gives the same
/// numbers on every machine and in every build.
class SplitMix64 {
public:
    explicit SplitMix64(uint64_t seed) : state(seed) {}

    uint64_t nextWord() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// A number from 0 to bound - 1 (bound > 0).
    uint32_t below(uint32_t bound) { return static_cast<uint32_t>(nextWord() % bound); }

private:
    uint64_t state;
};

#endif
