#ifndef SOAK_RUNNER_H
#define SOAK_RUNNER_H

#include "RandomKeys.h"
#include "ReplayFile.h"
#include "Session.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

/// Plays the whole game headless for a long time: episode after episode it
/// starts a level (the 24 in turn), plays that level's replay, when it has
/// one, until the exit is reached (the game then moves on to the next level),
/// then plays seeded random keys for a few hundred frames: walking, jumps,
/// pushes, restarts, deaths. Counts frames, level loads and resident memory.
class SoakRunner {
public:
    struct Report {
        long long frames = 0;
        int episodes = 0;
        /// Exits reached ("next" broadcasts), and how many of them by a replay.
        int exits = 0;
        int replayExits = 0;
        /// Deaths and restarts ("reload" broadcasts).
        int reloads = 0;
        /// Every level file read: episode starts, exits to a next level, reloads.
        long long levelLoads = 0;
        /// Resident memory in kB: after start-up, after the first round of the
        /// 24 levels, at the end.
        long startKb = 0;
        long warmKb = 0;
        long endKb = 0;
        /// Largest and final number of objects in the world.
        int peakObjects = 0;
        int endObjects = 0;
    };

    /// replayFolder: where the levels' replays are looked for (by their
    /// "level" line). progress: a line every progressEvery frames (null: none).
    SoakRunner(Session& session, uint64_t seed, const std::string& replayFolder);

    void setProgress(std::ostream* out, long long every) {
        progress = out;
        progressEvery = every;
    }

    /// Plays at least frames frames (the episode under way is cut short there).
    Report run(long long frames);

    /// The replay of each of the 24 levels found in the folder (by its
    /// "level" line), in play order; an empty level name where there is none.
    static std::vector<ReplayFile> levelReplays(const std::string& folder);

    /// Resident memory of this process in kB, from /proc/self/statm; -1 when unreadable.
    static long residentKb();

private:
    void startLevel(int level);
    /// One frame with these keys held. False once the frame budget is spent.
    bool step(const std::vector<int>& keys);
    void playReplay(const ReplayFile& replay);
    void playRandom(int frames);

    Session& session;
    RandomKeys keys;
    /// Replay of each of the 24 levels; empty level name where there is none.
    std::vector<ReplayFile> replays;
    std::vector<int> held;
    long long budget = 0;
    Report report;
    std::ostream* progress = nullptr;
    long long progressEvery = 0;
};

#endif
