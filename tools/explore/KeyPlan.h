#ifndef KEY_PLAN_H
#define KEY_PLAN_H

#include "ReplayFile.h"

#include <cstdint>
#include <vector>

/// The keys held in every frame of one attempt at a level, as bit masks: bit
/// i set means ReplayFile::KEYS[i] is held. Element 0 is frame 1. Cheap to
/// cut, extend and shift, which is what exploring does all day.
class KeyPlan {
public:
    using Mask = uint8_t;

    /// Bits of the keys a player uses (ReplayFile::KEYS order).
    static constexpr Mask A = 1 << 0;
    static constexpr Mask D = 1 << 1;
    static constexpr Mask F = 1 << 2;
    static constexpr Mask L = 1 << 3;
    static constexpr Mask SPACE = 1 << 4;

    static Mask maskOf(const std::vector<int>& keys);
    /// Key numbers of a mask, in ReplayFile::KEYS order.
    static std::vector<int> keysOf(Mask mask);

    /// Frame by frame, the first maxFrames frames of a replay's runs: a play
    /// never reads past its frame bound, and runs may be written a billion
    /// frames long.
    static KeyPlan fromRuns(const std::vector<ReplayFile::Run>& runs, int maxFrames);
    /// A replay for the same level as model (level, hash and its comments
    /// dropped), holding these keys, with the given frame limit.
    ReplayFile toReplay(const ReplayFile& model, int limit) const;

    void append(Mask mask, int count);
    void append(const KeyPlan& tail, int from = 0);
    /// The first count frames.
    KeyPlan prefix(int count) const;
    int size() const { return static_cast<int>(frames.size()); }
    Mask at(int index) const { return frames[static_cast<size_t>(index)]; }

    std::vector<Mask> frames;
};

#endif
