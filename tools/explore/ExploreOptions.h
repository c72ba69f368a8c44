#ifndef EXPLORE_OPTIONS_H
#define EXPLORE_OPTIONS_H

#include <cstdint>
#include <string>
#include <vector>

/// The command line of quillon-explore.
class ExploreOptions {
public:
    static const char* const USAGE;
    /// Exit statuses: a finding (trap, skip, a replay that does not win), bad input.
    static constexpr int FOUND = 1;
    static constexpr int BAD_INPUT = 2;
    /// parse's answer for --help.
    static constexpr int HELP = -1;
    /// Frames a "--budget Ns" second stands for (the headless game's rough
    /// speed; a fixed rate keeps the result independent of the machine).
    static constexpr long long FRAMES_PER_SECOND = 60000;
    static constexpr long long DEFAULT_BUDGET = 480000;
    /// Longest replay explored, in frames written in its runs: over five
    /// weeks of play at 30 frames a second. Longer is a broken file.
    static constexpr long long MAX_REPLAY_FRAMES = 100000000;

    /// 0, HELP, or BAD_INPUT with the problem.
    int parse(int argc, char** argv, std::string& problem);

    std::vector<std::string> files;
    bool windows = false;
    /// Search for traps and skips (on unless only --windows was asked for).
    bool search = true;
    long long budget = DEFAULT_BUDGET;
    uint64_t seed = 1;
    std::string outDir = "/tmp/quillon-explore";
    /// --from: a replay whose keys lead to a state to check for a trap.
    std::string fromState;
    int jobs = 1;
    int maxShift = 60;
};

#endif
