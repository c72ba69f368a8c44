// quillon-collisions: plays every replay, every level input of the fuzz
// corpus (with seeded random keys) and a seeded soak with one collision
// search, and prints a fingerprint of each play. Run it scanning and
// verifying (the grid, checked against the scan on every query): the two
// outputs are identical when the grid changes nothing. Run from the
// repository root.
#include "CollisionDiff.h"
#include "LogManager.h"
#include "OutputCheck.h"
#include "SpriteCheck.h"
#include "WorldManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The usage text goes to stderr, and the tool exits with 2, whenever a flag is unknown, lacks its
// value or has a value that is not a whole non-negative number, or when --search names no known
// mode.
const char* const USAGE =
    "usage: quillon-collisions --search scan|grid|verify [--level-frames N] [--soak-frames N] [--seed S]\n"
    "  --search          how the world finds collisions; verify also compares every query\n"
    "                    with the scan and fails on a difference\n"
    "  --level-frames N  frames of random keys on each fuzz corpus level (default 300)\n"
    "  --soak-frames N   frames of the seeded soak (default 200000)\n"
    "  --seed S          seed of the random keys (default 1)\n"
    "prints one line per play: name, frames, fingerprint (the query counts go to stderr)\n"
    "exit status: 0 done (verify: no query differed), 1 a query differed, 2 bad usage or no input\n";

// Lists the regular files in folder with the given extension, or every regular file when extension
// is empty. The list is sorted by path so every run plays the files in the same order and its
// lines match line for line. A folder that cannot be read sets the error code and gives an empty
// list instead of throwing.
std::vector<std::string> filesIn(const std::string& folder, const std::string& extension) {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            found.push_back(entry.path().string());
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

// Everything but the last check that the output was written.
static int toolMain(int argc, char** argv) {
    // Its own log: the game's "quillon.log" beside it is the player's.
    ql::LogManager::getInstance().setProgram("quillon-collisions");
    // These defaults hold when a flag is absent; all three are parsed as long long through the one
    // check below.
    long long levelFrames = 300, soakFrames = 200000, seed = 1;
    std::string search;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--search" && i + 1 < argc) {
            search = argv[++i];
            continue;
        }
        // target points at the variable this flag sets, or is null for an unknown argument, which
        // then fails the check below.
        long long* target = arg == "--level-frames"  ? &levelFrames
                            : arg == "--soak-frames" ? &soakFrames
                            : arg == "--seed"        ? &seed
                                                     : nullptr;
        char* end = nullptr;
        // The check rejects, in this order: an unknown flag, a flag with no value, a negative
        // value, and characters after the number ("12x" leaves end on "x"). The value is stored
        // inside the test, so it is already in place when the check passes.
        if (!target || i + 1 >= argc || (*target = std::strtoll(argv[++i], &end, 10)) < 0 || *end != '\0') {
            std::cerr << USAGE;
            return 2;
        }
    }
    // Without --search, search stays empty and falls into the usage error.
    ql::CollisionSearch mode;
    if (search == "scan")
        mode = ql::CollisionSearch::SCAN;
    else if (search == "grid")
        mode = ql::CollisionSearch::GRID;
    else if (search == "verify")
        mode = ql::CollisionSearch::VERIFY;
    else {
        std::cerr << USAGE;
        return 2;
    }

    const std::string replayFolder = "Resources/levels/replays";
    const std::vector<std::string> replays = filesIn(replayFolder, ".replay");
    const std::vector<std::string> levels = filesIn("fuzz/corpus/level", "");
    // Either list being empty stops the run, since there would be nothing to compare.
    if (replays.empty() || levels.empty()) {
        std::cerr << "quillon-collisions: no replays in " << replayFolder
                  << " or no levels in fuzz/corpus/level (run from the repository root)\n";
        return 2;
    }

    Session session;
    std::string problem;
    if (!SpriteCheck::allLoaded(problem)) {
        std::cerr << "quillon-collisions: " << problem << "\n";
        return 2;
    }
    // The mode is set once on the world manager, before any play, and holds for every play below.
    ql::WorldManager::getInstance().setCollisionSearch(mode);
    CollisionDiff diff(session);
    long long compared = 0, mismatches = 0;
    // Prints one stdout line per play (name, frames, and the fingerprint as 16 hex digits) and
    // adds the play's query counts to the totals. A play with differing queries is also reported
    // on stderr.
    auto print = [&](const std::string& name, const CollisionDiff::Result& result) {
        std::printf("%s %d %016llx\n", name.c_str(), result.frames,
                    static_cast<unsigned long long>(result.print));
        compared += result.compared;
        mismatches += result.mismatches;
        if (result.mismatches > 0)
            std::cerr << name << ": " << result.mismatches << " of " << result.compared
                      << " collision queries differed\n";
    };
    // The replays, then the levels, then the soak, each list sorted, so a scanning run and a
    // verifying run print their lines in the same order.
    for (const std::string& path : replays) print(path, diff.replay(path));
    for (const std::string& path : levels)
        print(path, diff.level(path, static_cast<std::uint64_t>(seed), static_cast<int>(levelFrames)));
    // A soak of zero frames is skipped and prints no line.
    if (soakFrames > 0) print("soak", diff.soak(static_cast<std::uint64_t>(seed), soakFrames, replayFolder));
    // Every fingerprint line is flushed out before the summary goes to stderr.
    std::fflush(stdout);
    std::cerr << "quillon-collisions: " << search << ": " << compared << " collision queries compared, "
              << mismatches << " differed\n";
    // Exit status 1 when any query of any play differed.
    return mismatches == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    // toolMain's status passes through OutputCheck::finish, which holds the last check that the
    // output was written.
    return OutputCheck::finish("quillon-collisions", toolMain(argc, argv));
}
