#include "ProgressKeys.h"

namespace {

struct Choice {
    /// Out of 100.
    int weight;
    /// Walking keys are for the exit's side; away is the other side.
    bool away;
    KeyPlan::Mask keys;
    int longest;
};

// D stands for "toward the exit" here and is mirrored when the exit is left.
const Choice CHOICES[] = {
    {24, false, KeyPlan::D, 20},
    {12, true, KeyPlan::D, 20},
    {16, false, KeyPlan::D | KeyPlan::SPACE, 20},
    {8, true, KeyPlan::D | KeyPlan::SPACE, 20},
    {10, false, KeyPlan::SPACE, 8},
    {10, false, KeyPlan::F, 6},
    {4, false, KeyPlan::D | KeyPlan::F, 10},
    {16, false, 0, 20},
};

KeyPlan::Mask mirrored(KeyPlan::Mask keys) {
    if (!(keys & KeyPlan::D)) return keys;
    return static_cast<KeyPlan::Mask>((keys & ~KeyPlan::D) | KeyPlan::A);
}

} // namespace

ProgressKeys::ProgressKeys(uint64_t seed) : state(seed ^ 0x5DEECE66Dull) {}

uint64_t ProgressKeys::nextWord() {
    // splitmix64: the same numbers everywhere, unlike the standard distributions.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t ProgressKeys::below(uint32_t bound) {
    return static_cast<uint32_t>(nextWord() % bound);
}

KeyPlan::Mask ProgressKeys::next(int toward) {
    if (framesLeft <= 0) {
        int roll = static_cast<int>(below(100));
        const Choice* chosen = &CHOICES[0];
        for (const Choice& choice : CHOICES) {
            chosen = &choice;
            if (roll < choice.weight) break;
            roll -= choice.weight;
        }
        // With no side given, either side is as likely.
        const int side = toward != 0 ? toward : (below(2) ? 1 : -1);
        const bool left = (side < 0) != chosen->away;
        held = left ? mirrored(chosen->keys) : chosen->keys;
        const int shortest = chosen->longest < 3 ? 1 : 3;
        framesLeft =
            shortest + static_cast<int>(below(static_cast<uint32_t>(chosen->longest - shortest + 1)));
    }
    --framesLeft;
    return held;
}
