/*
 * Turns a seed into runs of held keys: next rolls a weighted choice from CHOICES and holds its
 * keys for a random number of frames, and apply turns the change from one frame's keys to the next
 * into releases and presses on a script.
 */
#include "RandomKeys.h"

#include "Keys.h"

#include <algorithm>

namespace {

struct Choice {
    /// Out of 100.
    int weight;
    std::vector<int> keys;
    /// Longest run, in frames.
    int longest;
};

// What a player holds, and how long for; L is a one-frame tap (its release restarts).
const Choice CHOICES[] = {
    {26, {ql::key::D}, 30},
    {18, {ql::key::A}, 30},
    {10, {ql::key::D, ql::key::SPACE}, 12},
    {8, {ql::key::A, ql::key::SPACE}, 12},
    {9, {ql::key::SPACE}, 6},
    {13, {}, 20},
    {7, {ql::key::F}, 8},
    {7, {ql::key::D, ql::key::F}, 10},
    {2, {ql::key::L}, 1},
};

} // namespace

RandomKeys::RandomKeys(uint64_t seed) : random(seed ^ 0x9E3779B97F4A7C15ull) {}

uint32_t RandomKeys::below(uint32_t bound) {
    return random.below(bound);
}

std::vector<int> RandomKeys::next() {
    if (framesLeft <= 0) {
        // The weights sum to 100, so every roll of 0..99 lands: 50 passes D (26) and A (18),
        // leaving 6, which falls under D with SPACE's 10.
        int roll = static_cast<int>(below(100));
        const Choice* chosen = &CHOICES[0];
        for (const Choice& choice : CHOICES) {
            chosen = &choice;
            if (roll < choice.weight) break;
            roll -= choice.weight;
        }
        held = chosen->keys;
        // Gives 1..longest frames, so L lasts exactly one.
        framesLeft = 1 + static_cast<int>(below(static_cast<uint32_t>(chosen->longest)));
    }
    --framesLeft;
    return held;
}

void RandomKeys::apply(ql::ScriptedInputSource& input, const std::vector<int>& before,
                       const std::vector<int>& now) {
    for (int key : before)
        if (std::find(now.begin(), now.end(), key) == now.end()) input.releaseKey(key);
    for (int key : now)
        if (std::find(before.begin(), before.end(), key) == before.end()) input.pressKey(key);
}
