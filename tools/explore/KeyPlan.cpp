/*
 * Converts between key lists and per-frame bit masks, and builds, cuts and joins plans. fromRuns
 * is the way in from a replay's runs, and toReplay is the way back out.
 */
#include "KeyPlan.h"

#include <algorithm>

// Keys absent from ReplayFile::KEYS are dropped, and a key listed twice sets its bit only once.
KeyPlan::Mask KeyPlan::maskOf(const std::vector<int>& keys) {
    Mask mask = 0;
    for (int i = 0; i < ReplayFile::KEY_COUNT; ++i)
        if (std::find(keys.begin(), keys.end(), ReplayFile::KEYS[i]) != keys.end())
            mask = static_cast<Mask>(mask | (1 << i));
    return mask;
}

std::vector<int> KeyPlan::keysOf(Mask mask) {
    std::vector<int> keys;
    for (int i = 0; i < ReplayFile::KEY_COUNT; ++i)
        if (mask & (1 << i)) keys.push_back(ReplayFile::KEYS[i]);
    return keys;
}

KeyPlan KeyPlan::fromRuns(const std::vector<ReplayFile::Run>& runs, int maxFrames) {
    KeyPlan plan;
    for (const ReplayFile::Run& run : runs) {
        if (plan.size() >= maxFrames) break;
        // The last run is cut to fit: runs of 5 and 10 frames with maxFrames 8 give 5 + 3 frames.
        plan.append(maskOf(run.keys), std::min(run.frames, maxFrames - plan.size()));
    }
    return plan;
}

ReplayFile KeyPlan::toReplay(const ReplayFile& model, int limit) const {
    ReplayFile replay;
    replay.level = model.level;
    replay.hash = model.hash;
    replay.limit = limit;
    for (Mask mask : frames) replay.appendFrames(1, keysOf(mask));
    return replay;
}

void KeyPlan::append(Mask mask, int count) {
    if (count > 0) frames.insert(frames.end(), static_cast<size_t>(count), mask);
}

void KeyPlan::append(const KeyPlan& tail, int from) {
    if (from < 0) from = 0;
    // A from at or past the tail's end appends nothing.
    if (from < tail.size()) frames.insert(frames.end(), tail.frames.begin() + from, tail.frames.end());
}

KeyPlan KeyPlan::prefix(int count) const {
    KeyPlan cut;
    const int kept = std::max(0, std::min(count, size()));
    cut.frames.assign(frames.begin(), frames.begin() + kept);
    return cut;
}
