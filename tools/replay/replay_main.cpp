// quillon-replay: plays a replay headless (or in the window) and reports the
// outcome. Run from the repository root, the game's working directory.
#include "AtomicFile.h"
#include "LevelHash.h"
#include "LevelSequence.h"
#include "LogManager.h"
#include "OutputCheck.h"
#include "PlayProgress.h"
#include "ProofFile.h"
#include "RegularFile.h"
#include "ReplayFile.h"
#include "ReplayRunner.h"
#include "Session.h"
#include "SpriteCheck.h"
#include "TestPlay.h"
#include "WindowPlayer.h"

#include "StartupResources.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Printed on stdout for --help and on stderr by usage(). Status 4 comes from
// WindowPlayer::NO_WINDOW, which ends the program inside the window calls.
const char* const USAGE =
    "usage: quillon-replay [--trace] [--picture N]... [--watch] [--rehash] <replay file>\n"
    "       quillon-replay --level <level file> --watch [--record <replay file> [--force]]\n"
    "       quillon-replay --play <level file or folder>...\n"
    "       quillon-replay --coverage <replay folder>\n"
    "       quillon-replay --levels\n"
    "  --trace       one line per frame: frame x y horizontalSpeed verticalSpeed airborne keys\n"
    "  --picture N   print frame N (from 1) as 24 lines of text; may be repeated\n"
    "  --watch       play in the window at the real frame rate (with --level: from the keyboard;\n"
    "                the level waits for the first key, L restarts, P pauses, N steps one frame\n"
    "                while paused, F2 shows frames, button countdowns and switched walls, Escape ends)\n"
    "  --record F    with --level --watch: write the last attempt (from the last restart, from its\n"
    "                first key, without the Escape) into the replay file F; an existing F is\n"
    "                refused unless --force, and must be a replay. If F cannot be written at the\n"
    "                end: kept in F.unsaved-XXXXXX or the temporary folder; if the window is\n"
    "                closed or a signal stops the play: kept in F.unfinished\n"
    "  --force       with --record: replace an existing replay file\n"
    "  --play        play the levels in the window one after another (a folder: its .txt files in\n"
    "                name order); the exit moves on, L restarts, Escape quits\n"
    "  --rehash      play a stale replay on the level as it is now and, only when it reaches its\n"
    "                goal with no death, write the level's hash into it (else it is unchanged)\n"
    "  --coverage    check that every one of the 24 levels, and the whole game, has a replay\n"
    "  --levels      print the 24 level paths in play order\n"
    "exit status: 0 goal reached with no death, 1 not, 2 bad usage or input (a replay or level\n"
    "  that cannot be read, sprites that cannot be loaded, a file that cannot be written),\n"
    "  3 stale replay (its level has changed since), 4 no window could be opened (--watch, --level)\n";

// Exit statuses for this tool: 1 for a play that missed its goal or had a death, 2 for bad usage
// or input, and 3 for a replay whose level hash no longer matches.
constexpr int FAILED = 1;
constexpr int BAD_INPUT = 2;
constexpr int STALE = 3;

// Returns BAD_INPUT so that callers can write "return usage(...)". An empty problem prints only
// the usage text.
int usage(const std::string& problem) {
    if (!problem.empty()) std::cerr << "quillon-replay: " << problem << "\n";
    std::cerr << USAGE;
    return BAD_INPUT;
}

// Replaces the hash line of the replay file, keeping every other byte; the
// file is replaced whole or not at all. False with the reason.
bool rewriteHash(const std::string& path, const std::string& hex, std::string& problem) {
    // The whole file is read first, so the change is made in memory and written back through
    // AtomicFile in a single step.
    std::string text;
    if (!RegularFile::read(path, text, problem)) return false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // A UTF-8 byte-order mark is skipped, and only on the first line, so a file starting with
        // it still has its "hash " line found and the mark is kept.
        const size_t bom = start == 0 && text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        // Only the first line that begins with "hash " is replaced, and any later one stays as it
        // was.
        if (text.compare(start + bom, 5, "hash ") == 0) {
            size_t valueEnd = end;
            // A CRLF line keeps its '\r'. For example, "hash ab12\r\n" with hex "cd34" becomes
            // "hash cd34\r\n".
            if (valueEnd > start && text[valueEnd - 1] == '\r') --valueEnd;
            // The replaced span runs from "hash " to the end of the value, so the newline and
            // everything after it are kept byte for byte.
            text.replace(start + bom, valueEnd - start - bom, "hash " + hex);
            return AtomicFile::replace(path, text, problem);
        }
        // On a last line with no newline, end equals the size, start passes it and the loop stops.
        start = end + 1;
    }
    // Without a hash line nothing is written, and the caller reports the file as unchanged.
    problem = "no \"hash \" line";
    return false;
}

// Every level of the game, and the game itself, needs a replay naming it.
int coverage(const std::string& folder) {
    // Holds the level names of well-formed replays, with the set merging duplicates, so two
    // replays for one level count once.
    std::set<std::string> named;
    std::error_code error;
    // The error_code constructor reports a folder that cannot be listed instead of throwing.
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        std::cerr << "quillon-replay: cannot list the replay folder " << folder << ": " << error.message()
                  << "\n";
        return BAD_INPUT;
    }
    bool unreadable = false;
    for (const auto& entry : entries) {
        if (entry.path().extension() != ".replay") continue;
        ReplayFile replay;
        // A replay that cannot be read proves nothing for the level it names.
        std::string reason;
        // A file that fails the regular-file check marks the run unreadable, but the listing goes
        // on so the missing levels are still printed.
        if (!RegularFile::check(entry.path().string(), reason)) {
            std::cout << entry.path().string() << ": " << reason << "\n";
            unreadable = true;
            continue;
        }
        // A malformed replay is only reported: its level simply counts as missing if no other
        // replay names it.
        if (!replay.read(entry.path().string())) {
            std::cout << entry.path().string() << ": not a well-formed replay\n";
            continue;
        }
        named.insert(replay.level);
    }
    int missing = 0;
    // Checks each level in StartupResources::LEVELS, then ReplayFile::GAME for the whole game.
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
    // An unreadable replay gives status 2 even when every level is covered, and it outranks
    // missing replays, which give 1.
    if (unreadable) return BAD_INPUT;
    return missing == 0 ? 0 : FAILED;
}

// A recording never replaces anything but a replay, and a replay only with
// --force; the path must be writable. Checked before the play, so a bad path
// costs no play. 0 when the path may be written, else the exit status.
int checkRecordPath(const std::string& recordPath, bool force) {
    std::string problem;
    std::error_code code;
    // symlink_status does not follow links, so a link at the path counts as existing whatever its
    // target is.
    const bool exists =
        std::filesystem::symlink_status(recordPath, code).type() != std::filesystem::file_type::not_found;
    // Only a path whose status could be read, without an error, goes through the checks for
    // existing files.
    if (exists && !code) {
        std::string existing;
        if (!RegularFile::read(recordPath, existing, problem)) {
            std::cerr << "quillon-replay: " << recordPath << ": " << problem << "\n";
            return BAD_INPUT;
        }
        ReplayFile old;
        // An empty existing file may be recorded over, but any other content must parse as a
        // replay.
        if (!existing.empty() && !old.parse(existing)) {
            std::cerr << "quillon-replay: " << recordPath
                      << " exists and is not a replay: refusing to record over it\n";
            return BAD_INPUT;
        }
        // --force is checked after the content, so even with --force a file that is not a replay
        // is never replaced.
        if (!force) {
            std::cerr << "quillon-replay: " << recordPath
                      << " exists: refusing to overwrite it (add --force to replace it)\n";
            return BAD_INPUT;
        }
    }
    // A temporary file in the folder proves the recording can be written.
    AtomicFile probe(recordPath);
    // Opening the temporary file fails with the reason when the folder cannot take the recording,
    // and this happens before any play.
    if (!probe.open()) {
        std::cerr << "quillon-replay: cannot record into " << recordPath << ": " << probe.error() << "\n";
        return BAD_INPUT;
    }
    // The probe is discarded, so this check writes no recording.
    probe.discard();
    return 0;
}

// Writes the proof, never over a file that appeared during the play unless
// --force; what cannot be written is kept aside. The exit status.
int writeRecording(const std::string& recordPath, ReplayFile proof, bool force, int status) {
    // Any comments in the proof are replaced by this single line.
    proof.comments = {"# Recorded from the keyboard with quillon-replay --record."};
    std::string error;
    // save receives force as well, since a file may have appeared at the path during the play
    // after checkRecordPath passed.
    const ProofFile::Saved saved = ProofFile::save(recordPath, proof, force, error);
    if (saved == ProofFile::SAVED) {
        std::cout << "recorded " << proof.totalFrames() << " frames into " << recordPath << "\n";
        // A successful save returns the play's own status, so a recording of an attempt that
        // missed the exit still ends with 1.
        return status;
    }
    if (saved == ProofFile::EXISTS)
        std::cerr << "quillon-replay: " << recordPath << " appeared during the play: not overwriting it\n";
    else
        std::cerr << "quillon-replay: cannot write " << recordPath << ": " << error << "\n";
    const std::string text = proof.toText();
    std::string kept, reason;
    // When the recording cannot be set aside either, its text goes to stderr so the attempt is not
    // lost.
    if (AtomicFile::keepAside(recordPath, text, kept, reason))
        std::cerr << "quillon-replay: the recording is kept in " << kept << "\n";
    else
        std::cerr << "quillon-replay: nowhere to keep the recording (" << reason << "); here it is:\n"
                  << text;
    // Any recording not saved at recordPath ends with status 2, whatever the play's result.
    return BAD_INPUT;
}

// Plays one level from the keyboard as a test-play; with a record path, the
// last attempt (from the last restart, without the wait for the first key
// and without the Escape) is written there.
int playFromKeyboard(const std::string& level, const std::string& recordPath, bool force) {
    std::string problem;
    // Checked before any window opens, so a bad level path costs no window.
    if (!RegularFile::check(level, problem)) {
        std::cerr << "quillon-replay: " << level << ": " << problem << "\n";
        return BAD_INPUT;
    }
    // Only the presence of the sprite files is checked here: the window session loads sprites once
    // the window is up.
    if (!SpriteCheck::filesPresent(problem)) {
        std::cerr << "quillon-replay: " << problem << "\n";
        return BAD_INPUT;
    }
    // A nonzero status from the check ends the run before the play.
    if (!recordPath.empty())
        if (const int status = checkRecordPath(recordPath, force)) return status;

    TestPlay::Options options;
    options.levelPath = level;
    // The game's picture as the player sees it; F2 shows the author's line.
    options.showAuthorLine = false;
    options.replayPath = recordPath;
    // Set only when recording.
    options.keepUnfinished = !recordPath.empty();
    const TestPlay::Result result = WindowPlayer::play(options);

    // Counts to the exit when it was reached, otherwise the frames of the recorded attempt.
    const int frames = result.exitReached ? result.exitFrame : result.proof.totalFrames();
    if (result.exitReached)
        std::cout << "exit reached at frame " << frames << "\n";
    else
        std::cout << "quit at frame " << frames << " without reaching the exit\n";
    std::cout << "deaths: " << result.deaths << "\n";
    if (result.restarts > 0)
        std::cout << "restarts: " << result.restarts << " (frames count from the last)\n";
    // clean() decides between 0 and 1. An abnormal end returns FAILED before writeRecording, so
    // recordPath is not written from here.
    const int status = result.clean() ? 0 : FAILED;
    if (result.abnormalEnd) {
        std::cerr << "quillon-replay: " << result.message << "\n";
        return FAILED;
    }
    if (recordPath.empty()) return status;
    return writeRecording(recordPath, result.proof, force, status);
}

// Plays the levels the arguments name one after another, from the keyboard.
int playSequence(const std::vector<std::string>& arguments) {
    std::vector<std::string> levels;
    std::string problem;
    // collect turns files and folders into the level list, or gives a problem that ends the run
    // with 2.
    if (!LevelSequence::collect(arguments, levels, problem)) {
        std::cerr << "quillon-replay: " << problem << "\n";
        return BAD_INPUT;
    }
    if (!SpriteCheck::filesPresent(problem)) {
        std::cerr << "quillon-replay: " << problem << "\n";
        return BAD_INPUT;
    }
    const int finished = WindowPlayer::playSequence(levels);
    std::cout << "levels finished: " << finished << " of " << levels.size() << "\n";
    // Status 0 only when the exits reached number at least as many as the levels: 2 exits of 3
    // levels gives 1.
    return finished >= static_cast<int>(levels.size()) ? 0 : FAILED;
}

} // namespace

// Everything but the last check that the output was written.
static int toolMain(int argc, char** argv) {
    // Its own log: the game's "quillon.log" beside it is the player's.
    ql::LogManager::getInstance().setProgram("quillon-replay");
    // Each flag only records its setting, and the checks after the loop decide which ones go
    // together.
    bool traceOn = false, watchOn = false, rehash = false, force = false;
    std::vector<int> pictures;
    std::string replayPath, levelPath, recordPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace")
            traceOn = true;
        else if (arg == "--watch")
            watchOn = true;
        else if (arg == "--rehash")
            rehash = true;
        else if (arg == "--force")
            force = true;
        else if (arg == "--play") {
            std::vector<std::string> levels;
            // Takes following arguments until one starts with "--". An empty argument stops at its
            // first character, and a single-dash argument is taken as a level.
            while (i + 1 < argc && !(argv[i + 1][0] == '-' && argv[i + 1][1] == '-'))
                levels.push_back(argv[++i]);
            if (levels.empty()) return usage("--play needs level files or folders");
            // --play must come last: "--play a.txt --watch" is refused. Options before it are
            // ignored, since it returns at once.
            if (i + 1 < argc) return usage("--play takes level files and folders only");
            return playSequence(levels);
        } else if (arg == "--levels") {
            // Prints and ends at once, and any arguments after it are not read.
            for (const char* level : StartupResources::LEVELS) std::cout << level << "\n";
            return 0;
        } else if (arg == "--coverage") {
            if (i + 1 >= argc) return usage("--coverage needs the replay folder");
            // Only the argument right after --coverage is used, and the rest are ignored.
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
                // The end pointer rejects trailing text such as "12x", and the range 1..100000000
                // keeps the cast to int in range.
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

    // --level must go with --watch and no replay file; --record and --force are used only on this
    // path.
    if (!levelPath.empty()) {
        if (!watchOn || !replayPath.empty())
            return usage("--level plays from the keyboard: use it with --watch and no replay file");
        return playFromKeyboard(levelPath, recordPath, force);
    }
    // Outside --level, --record and --force are usage errors rather than being ignored.
    if (!recordPath.empty()) return usage("--record needs --level <level file> --watch");
    if (force) return usage("--force goes with --record");
    if (replayPath.empty()) return usage("no replay file");

    ReplayFile replay;
    // Every error the reader collected is printed, each prefixed with the replay path.
    if (!replay.read(replayPath)) {
        for (const std::string& error : replay.errors) std::cerr << replayPath << ": " << error << "\n";
        return BAD_INPUT;
    }

    std::string actual;
    // actual holds the level's current hash in hex, or the reason when the level cannot be read.
    const ReplayRunner::HashCheck check = ReplayRunner::checkHash(replay, actual);
    if (check == ReplayRunner::UNREADABLE) {
        std::cerr << "quillon-replay: " << replayPath << ": cannot read its level: " << actual << "\n";
        return BAD_INPUT;
    }
    // Past this point, a differing hash means --rehash was given, since otherwise the run has
    // already returned STALE.
    const bool rehashing = check == ReplayRunner::DIFFERS;
    if (rehashing) {
        if (!rehash) {
            std::cout << "STALE: " << replayPath << " was made for " << replay.level << " with hash "
                      << LevelHash::toHex(replay.hash) << "; the level's hash is now " << actual
                      << " (--rehash plays it on the level as it is now and takes the new hash only if "
                         "it still reaches its goal with no death)\n";
            return STALE;
        }
        // The file keeps its old hash until the play has proved the new one.
        LevelHash::fromHex(actual, replay.hash);
    }

    std::string problem;
    // The window session loads the sprites only once the window is up.
    if (watchOn && !SpriteCheck::filesPresent(problem)) {
        std::cerr << "quillon-replay: " << problem << "\n";
        return BAD_INPUT;
    }
    ReplayRunner::Outcome outcome;
    if (watchOn) {
        outcome = WindowPlayer::watch(replay);
    } else {
        // A headless session, whose sprites must all load before the run.
        Session session;
        if (!SpriteCheck::allLoaded(problem)) {
            std::cerr << "quillon-replay: " << problem << "\n";
            return BAD_INPUT;
        }
        // Only --picture reads the recorded picture.
        session.setRecording(!pictures.empty());
        ReplayRunner runner(session, replay);
        if (traceOn) runner.setTrace(&std::cout);
        runner.setPictures(pictures, &std::cout);
        // Progress goes to stderr only when PlayProgress::wanted says so for this limit; otherwise
        // it gets no stream.
        PlayProgress progress(PlayProgress::wanted(replay.limit) ? &std::cerr : nullptr, replay.limit);
        long long played = 0;
        // played counts the finished frames and is passed to the progress after each frame.
        runner.setAfterFrame([&progress, &played] { progress.frameDone(++played); });
        outcome = runner.run();
        // Called after the run so that the progress output is closed off before the result lines.
        progress.finish();
    }
    // The reason follows from the output check at the end.
    if (outcome.outputFailed) return BAD_INPUT;

    if (outcome.goalReached)
        std::cout << (replay.isGame() ? "game over at frame " : "exit reached at frame ") << outcome.goalFrame
                  << "\n";
    else
        std::cout << "time out after " << outcome.framesRun << " frames\n";
    std::cout << "deaths: " << outcome.deaths << "\n";
    // The new hash goes into the file only after a passing play. A failure returns 1 and leaves
    // the file as it was.
    if (rehashing) {
        if (!outcome.passed()) {
            std::cerr << "quillon-replay: the hash of " << replayPath
                      << " is not rewritten, the file is unchanged: the replay does not reach its goal with "
                         "no death on the level as it is now\n";
            return FAILED;
        }
        std::string problem;
        // Rewrites the hash line with actual, the hex form already loaded into replay.hash for
        // this play.
        if (!rewriteHash(replayPath, actual, problem)) {
            std::cerr << "quillon-replay: cannot rewrite the hash line of " << replayPath
                      << ", the file is unchanged: " << problem << "\n";
            return BAD_INPUT;
        }
        std::cout << "hash of " << replayPath << " set to " << actual << "\n";
    }
    // 0 only when the goal was reached with no death.
    return outcome.passed() ? 0 : FAILED;
}

int main(int argc, char** argv) {
    // OutputCheck::finish takes toolMain's status, and its result becomes the exit status.
    return OutputCheck::finish("quillon-replay", toolMain(argc, argv));
}
