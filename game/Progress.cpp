/*
 * Keeps, for each level, a finished flag with the lowest deaths and lowest frames, plus the
 * furthest index reached. reach and finish only ever move these forward and report whether
 * anything changed, so a caller can save only on a change.
 */
#include "Progress.h"

// A negative count gives no levels, so every index is then out of range.
Progress::Progress(int levelCount) : bests(static_cast<std::size_t>(levelCount > 0 ? levelCount : 0)) {}

bool Progress::isEmpty() const {
    if (reached > 0) return false;
    for (const Best& level : bests)
        if (level.finished) return false;
    return true;
}

const Progress::Best& Progress::best(int index) const {
    // A static, so the returned reference stays valid after the call.
    static const Best unfinished;
    if (index < 0 || index >= levelCount()) return unfinished;
    return bests[static_cast<std::size_t>(index)];
}

bool Progress::reach(int index) {
    // Only a move forward counts: with reached at 3, reach(2) and reach(3) both return false.
    if (index < 0 || index >= levelCount() || index <= reached) return false;
    reached = index;
    return true;
}

bool Progress::finish(int index, int deaths, int frames) {
    if (index < 0 || index >= levelCount() || deaths < 0 || frames < 0) return false;
    bool changed = reach(index);
    Best& level = bests[static_cast<std::size_t>(index)];
    if (!level.finished) {
        // A first finish takes both values as they come.
        level = {true, deaths, frames};
        return true;
    }
    if (deaths < level.deaths) {
        level.deaths = deaths;
        changed = true;
    }
    if (frames < level.frames) {
        level.frames = frames;
        changed = true;
    }
    return changed;
}

void Progress::clear() {
    reached = -1;
    for (Best& level : bests) level = Best();
}
