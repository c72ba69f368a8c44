// quillon-replay: plays a replay headless (or in the window) and reports the
// outcome. Run from the repository root, the game's working directory.
#include "LevelHash.h"
#include "ReplayFile.h"
#include "ReplayRunner.h"
#include "Session.h"
#include "WindowPlayer.h"

#include "StartupResources.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Printed on stdout for --help and on stderr by usage().
const char* const USAGE =
    "usage: quillon-replay [--trace] [--picture N]... [--watch] [--rehash] <replay file>\n"
    "       quillon-replay --level <level file> --watch [--record <replay file>]\n"
    "       quillon-replay --coverage <replay folder>\n"
    "       quillon-replay --levels\n"
    "  --trace       one line per frame: frame x y horizontalSpeed verticalSpeed airborne keys\n"
    "  --picture N   print frame N (from 1) as 24 lines of text; may be repeated\n"
    "  --watch       play in the window at the real frame rate (with --level: from the keyboard)\n"
    "  --record F    with --level --watch: write the keys played into the replay file F\n"
    "  --rehash      write the level's current hash into the replay, then play it\n"
    "  --coverage    check that every one of the 24 levels, and the whole game, has a replay\n"
    "  --levels      print the 24 level paths in play order\n"
    "exit status: 0 goal reached with no death, 1 not, 2 bad usage or replay, 3 stale replay\n";

// Exit statuses: 1 for a play that missed its goal or had a death, 2 for bad usage or replay, and
// 3 for stale.
constexpr int FAILED = 1;
constexpr int BAD_INPUT = 2;
constexpr int STALE = 3;

// Returns BAD_INPUT so that callers can write "return usage(...)".
int usage(const std::string& problem) {
    if (!problem.empty()) std::cerr << "quillon-replay: " << problem << "\n";
    std::cerr << USAGE;
    return BAD_INPUT;
}

// Replaces the hash line of the replay file, keeping every other byte.
bool rewriteHash(const std::string& path, const std::string& hex) {
    // The whole file is read in binary, so line endings stay as they are when it is written back.
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Only the first line that starts exactly with "hash " is replaced.
        if (text.compare(start, 5, "hash ") == 0) {
            size_t valueEnd = end;
            // A CRLF line keeps its '\r': "hash ab12\r\n" becomes "hash cd34\r\n" for hex "cd34".
            if (valueEnd > start && text[valueEnd - 1] == '\r') --valueEnd;
            text.replace(start, valueEnd - start, "hash " + hex);
            // The stream truncates the file and writes the whole edited text, and the result is
            // the stream's state after writing.
            std::ofstream out(path, std::ios::binary);
            out << text;
            return static_cast<bool>(out);
        }
        start = end + 1;
    }
    // With no "hash " line, false is returned without writing.
    return false;
}

// Every level of the game, and the game itself, needs a replay naming it.
int coverage(const std::string& folder) {
    std::set<std::string> named;
    std::error_code error;
    // With the error_code constructor, a folder that cannot be listed gives an empty loop, so
    // every level is then reported missing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".replay") continue;
        ReplayFile replay;
        // A replay that cannot be read proves nothing for the level it names.
        if (!replay.read(entry.path().string())) {
            std::cout << entry.path().string() << ": not a well-formed replay\n";
            continue;
        }
        named.insert(replay.level);
    }
    int missing = 0;
    for (const char* level : StartupResources::LEVELS)
        if (!named.count(level)) {
            std::cout << "no replay in " << folder << " for " << level << "\n";
            ++missing;
        }
    if (!named.count(ReplayFile::GAME)) {
        std::cout << "no replay in " << folder << " for the whole game (\"level game\")\n";
        ++missing;
    }
    if (missing == 0) std::cout << "every level and the whole game have a replay\n";
    // 0 when all 24 levels and the whole game have a replay, otherwise 1.
    return missing == 0 ? 0 : FAILED;
}

} // namespace

int main(int argc, char** argv) {
    bool traceOn = false, watchOn = false, rehash = false;
    std::vector<int> pictures;
    std::string replayPath, levelPath, recordPath;
    // Each flag only records its setting, and the checks after the loop decide which ones go
    // together.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace")
            traceOn = true;
        else if (arg == "--watch")
            watchOn = true;
        else if (arg == "--rehash")
            rehash = true;
        else if (arg == "--levels") {
            // Prints and ends at once, and any later arguments are not read.
            for (const char* level : StartupResources::LEVELS) std::cout << level << "\n";
            return 0;
        } else if (arg == "--coverage") {
            if (i + 1 >= argc) return usage("--coverage needs the replay folder");
            // Only the argument right after --coverage is used.
            return coverage(argv[i + 1]);
        } else if (arg == "--picture" || arg == "--level" || arg == "--record") {
            if (i + 1 >= argc) return usage(arg + " needs a value");
            const std::string value = argv[++i];
            if (arg == "--level")
                levelPath = value;
            else if (arg == "--record")
                recordPath = value;
            else {
                char* end = nullptr;
                const long frame = std::strtol(value.c_str(), &end, 10);
                // Rejects trailing text such as "12x" and values outside 1..100000000, so the cast
                // to int stays in range.
                if (value.empty() || *end != '\0' || frame < 1 || frame > 100000000)
                    return usage("--picture needs a frame number from 1");
                pictures.push_back(static_cast<int>(frame));
            }
        } else if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return usage("unknown option " + arg);
        } else if (replayPath.empty()) {
            replayPath = arg;
        } else {
            return usage("one replay file at a time");
        }
    }

    // --level needs --watch and no replay file, and what WindowPlayer::play returns becomes the
    // exit status.
    if (!levelPath.empty()) {
        if (!watchOn || !replayPath.empty())
            return usage("--level plays from the keyboard: use it with --watch and no replay file");
        return WindowPlayer::play(levelPath, recordPath);
    }
    // Outside --level, --record is a usage error rather than being ignored.
    if (!recordPath.empty()) return usage("--record needs --level <level file> --watch");
    if (replayPath.empty()) return usage("no replay file");

    ReplayFile replay;
    if (!replay.read(replayPath)) {
        for (const std::string& error : replay.errors) std::cerr << replayPath << ": " << error << "\n";
        return BAD_INPUT;
    }

    std::string actual;
    // When the hashes differ, actual holds either the level's current hash in hex or a message
    // starting "cannot read".
    if (!ReplayRunner::hashMatches(replay, actual)) {
        // A level that cannot be read is reported as STALE with that message, and not as bad
        // input.
        if (actual.rfind("cannot read", 0) == 0) {
            std::cout << "STALE: " << replayPath << ": " << actual << "\n";
            return STALE;
        }
        if (!rehash) {
            std::cout << "STALE: " << replayPath << " was made for " << replay.level << " with hash "
                      << LevelHash::toHex(replay.hash) << "; the level's hash is now " << actual
                      << " (check the replay still solves it, then run with --rehash)\n";
            return STALE;
        }
        // The file is rewritten before the play, so the new hash is written whatever the play's
        // outcome.
        if (!rewriteHash(replayPath, actual)) {
            std::cerr << "quillon-replay: cannot rewrite the hash line of " << replayPath << "\n";
            return BAD_INPUT;
        }
        std::cout << "hash of " << replayPath << " set to " << actual << "\n";
        // Loading the new hash into the replay in memory lets the run go ahead on the level as it
        // is now.
        LevelHash::fromHex(actual, replay.hash);
    }

    ReplayRunner::Outcome outcome;
    if (watchOn) {
        outcome = WindowPlayer::watch(replay);
    } else {
        // A headless session, with trace and pictures going to stdout.
        Session session;
        ReplayRunner runner(session, replay);
        if (traceOn) runner.setTrace(&std::cout);
        runner.setPictures(pictures, &std::cout);
        outcome = runner.run();
    }

    // A game replay reports "game over" and a level replay reports "exit reached"; without the
    // goal, the frames run are reported.
    if (outcome.goalReached)
        std::cout << (replay.isGame() ? "game over at frame " : "exit reached at frame ") << outcome.goalFrame
                  << "\n";
    else
        std::cout << "time out after " << outcome.framesRun << " frames\n";
    std::cout << "deaths: " << outcome.deaths << "\n";
    // 0 only when the goal was reached with no death.
    return outcome.passed() ? 0 : FAILED;
}
