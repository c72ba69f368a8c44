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

ProgressKeys::ProgressKeys(uint64_t seed) : random(seed ^ 0x5DEECE66Dull) {}

uint32_t ProgressKeys::below(uint32_t bound) {
    return random.below(bound);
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
