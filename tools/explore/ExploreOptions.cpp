/*
 * Turns the command line into the option fields. Flags set booleans, and valued options take the
 * next argument. Every other argument that does not start with '-' is a replay file. Numbers are
 * checked and clamped as they are read. The rules linking --from, --windows and --search are
 * settled only after every argument is seen, so the order of options does not matter.
 */
#include "ExploreOptions.h"

#include <cstdlib>

const char* const ExploreOptions::USAGE =
    "usage: quillon-explore [--windows] [--search] [--budget N|Ns] [--seed N] [--out DIR] [--jobs N]\n"
    "                       [--max-shift N] <replay file>...\n"
    "  Explores each replay's level headless. Without --windows: searches for traps (states,\n"
    "  reached without dying, from which no continuation reaches the exit without L or a death)\n"
    "  and skips (the exit reached without a \"# requires:\" idea of the replay).\n"
    "  --windows     print each input run's timing window (how many frames its start can move\n"
    "                and still win) instead; add --search to do both\n"
    "  --budget N    frames of play per level for the search (Ns: N seconds at 60000 frames/s);\n"
    "                default 480000; no single play, the replay's own included, runs longer\n"
    "  --seed N      seed of the random play (default 1); same seed and budget, same output\n"
    "  --out DIR     where trap and skip replays are written (default /tmp/quillon-explore)\n"
    "  --jobs N      levels explored at once, each in its own process (default 1)\n"
    "  --max-shift N largest shift tried for a timing window (default 60)\n"
    "  --from F      only check the state that replay F's keys lead to (F names the same level):\n"
    "                is it a trap? (the search's confirmation, with a quarter of the budget for\n"
    "                its archive search; exit 1 when it is)\n"
    "exit status: 0 nothing found, 1 a trap or skip not declared intended (or a replay that\n"
    "does not win), 2 bad usage or input (runs written longer than 100000000 frames, sprites\n"
    "that cannot be loaded, a replay that does not reach its exit within the budget, output\n"
    "that cannot be written)\n";

namespace {

// Accepts only a whole decimal string that strtoll consumes to its end and that is not negative.
// The limit of 15 characters keeps the value within long long. "12x" fails the end check, and "-3"
// fails the sign check.
bool parseNumber(const std::string& text, long long& value) {
    if (text.empty() || text.size() > 15) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0' && value >= 0;
}

} // namespace

int ExploreOptions::parse(int argc, char** argv, std::string& problem) {
    bool searchAsked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return HELP;
        if (arg == "--windows") {
            windows = true;
        } else if (arg == "--search") {
            searchAsked = true;
        } else if (arg == "--budget" || arg == "--seed" || arg == "--out" || arg == "--from" ||
                   arg == "--jobs" || arg == "--max-shift") {
            if (i + 1 >= argc) {
                problem = arg + " needs a value";
                return BAD_INPUT;
            }
            // Taking the value here keeps the loop from reading it as a replay file; a missing
            // value was already refused just above.
            std::string value = argv[++i];
            if (arg == "--out" || arg == "--from") {
                (arg == "--out" ? outDir : fromState) = value;
                continue;
            }
            // A trailing s on --budget means seconds, so "8s" becomes 8 * FRAMES_PER_SECOND =
            // 480000 frames, the default. A bare "s" leaves an empty string, which parseNumber
            // refuses.
            const bool seconds = arg == "--budget" && !value.empty() && value.back() == 's';
            if (seconds) value.pop_back();
            long long number = 0;
            // Only --seed may be zero; budget, jobs and max-shift need at least 1.
            if (!parseNumber(value, number) || (arg != "--seed" && number < 1)) {
                problem = arg + " needs a positive whole number";
                return BAD_INPUT;
            }
            // Values that are too large are clamped rather than refused: --jobs to 64 and
            // --max-shift to 100000.
            if (arg == "--budget")
                budget = seconds ? number * FRAMES_PER_SECOND : number;
            else if (arg == "--seed")
                seed = static_cast<uint64_t>(number);
            else if (arg == "--jobs")
                jobs = static_cast<int>(number > 64 ? 64 : number);
            else
                maxShift = static_cast<int>(number > 100000 ? 100000 : number);
        } else if (!arg.empty() && arg[0] == '-') {
            problem = "unknown option " + arg;
            return BAD_INPUT;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        problem = "no replay file";
        return BAD_INPUT;
    }
    // Checked after the loop, so --from placed before or after --windows or the file is judged the
    // same way.
    if (!fromState.empty() && (windows || files.size() != 1)) {
        problem = "--from checks one state against one level's replay, without --windows";
        return BAD_INPUT;
    }
    // The search runs unless --windows came without --search, and never with --from, whose
    // single-state check replaces it.
    search = (!windows || searchAsked) && fromState.empty();
    return 0;
}
