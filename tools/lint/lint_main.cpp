// quillon-lint: checks level and sprite files; every problem is printed as
// "file:line: message". Run from the repository root.
#include "AtomicFile.h"
#include "LevelGrammar.h"
#include "LevelLint.h"
#include "LintFileKind.h"
#include "LintFix.h"
#include "LogManager.h"
#include "OutputCheck.h"
#include "RegularFile.h"
#include "Session.h"
#include "SpriteCheck.h"
#include "SpriteLint.h"
#include "StartupResources.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The exit codes given here are PROBLEMS and BAD_INPUT below.
const char* const USAGE =
    "usage: quillon-lint <level or sprite file>...\n"
    "       quillon-lint --game   (the 24 levels and 19 sprites the game loads)\n"
    "  --fix  mend what is marked \"note:\" (a line feed after a level's last line), replacing\n"
    "         the file whole or not at all, then check it again\n"
    "  a file is a level when a folder on its path is named \"levels\" or its line 25 is \"eol\",\n"
    "  a sprite when a folder is named \"sprites\" or its first line is a \"frames\" tag, else a level\n"
    "exit status: 0 nothing to report but notes, 1 problems (or a fix not written), 2 bad usage\n"
    "  or input (a file that is not a readable regular file, --game run where no level file is,\n"
    "  or sprites that cannot be loaded)\n";

constexpr int PROBLEMS = 1;
constexpr int BAD_INPUT = 2;

// One entry for each file named on the command line or queued by --game. Every entry is read and
// classified in one pass, then checked in a second pass.
struct Input {
    std::string path;
    LintFileKind::Kind kind;
    bool known; // the kind is given (--game), not guessed
    std::string bytes;
    std::string problem; // why it cannot be read; empty when read
};

} // namespace

// Everything but the last check that the output was written.
static int toolMain(int argc, char** argv) {
    // Its own log: the game's "quillon.log" beside it is the player's.
    ql::LogManager::getInstance().setProgram("quillon-lint");
    std::vector<Input> inputs;
    bool game = false, fix = false;
    // Options may sit anywhere among the file names; --help returns at once, even after other
    // arguments.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--game")
            game = true;
        else if (arg == "--fix")
            fix = true;
        else if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "quillon-lint: unknown option " << arg << "\n" << USAGE;
            return BAD_INPUT;
        } else {
            // LEVEL is only a placeholder until the file is read and classified.
            inputs.push_back({arg, LintFileKind::LEVEL, false, "", ""});
        }
    }
    if (game) {
        int present = 0;
        std::string reason;
        for (const char* level : StartupResources::LEVELS) {
            // present counts the level files that pass the check. All 24 are queued anyway, so a
            // missing one is reported later as "cannot check it".
            present += RegularFile::check(level, reason) ? 1 : 0;
            inputs.push_back({level, LintFileKind::LEVEL, true, "", ""});
        }
        if (present == 0) {
            std::cerr << "quillon-lint: none of the 24 level files is under Resources/levels/ here: run "
                         "from the repository root, the game's working directory\n";
            return BAD_INPUT;
        }
        // Sprites are queued only after some level file has been found.
        for (const StartupResources::Entry& sprite : StartupResources::SPRITES)
            inputs.push_back({sprite.path, LintFileKind::SPRITE, true, "", ""});
        // And those record kinds load beyond the manifest (none of the game's own).
        for (const LevelRecordKind& kind : LevelGrammar::records())
            for (const auto& sprite : kind.spriteFiles)
                inputs.push_back({sprite.second, LintFileKind::SPRITE, true, "", ""});
    }
    if (inputs.empty()) {
        std::cerr << USAGE;
        return BAD_INPUT;
    }

    bool anyLevel = false;
    for (Input& input : inputs) {
        // An unreadable file keeps its reason in problem and is reported in the checking loop
        // instead of stopping the run.
        if (!RegularFile::read(input.path, input.bytes, input.problem)) continue;
        if (!input.known) input.kind = LintFileKind::of(input.path, input.bytes);
        // anyLevel decides whether sprites must be loaded, so a run on sprite files alone does not
        // need them.
        anyLevel = anyLevel || input.kind == LintFileKind::LEVEL;
    }

    // The Session is made first; SpriteCheck::allLoaded then looks for the sprites in the resource
    // manager.
    Session session;
    std::string problem;
    // A level is checked as the game builds it, which needs the sprites.
    if (anyLevel && !SpriteCheck::allLoaded(problem)) {
        std::cerr << "quillon-lint: " << problem << "\n";
        return BAD_INPUT;
    }
    LevelLint levels(session);
    int count = 0;
    int notes = 0;
    bool unreadable = false, unfixed = false;
    for (Input& input : inputs) {
        std::vector<LintProblem> problems;
        if (!input.problem.empty()) {
            problems.push_back({input.path, 1, "cannot check it: " + input.problem});
            unreadable = true;
        } else if (input.kind == LintFileKind::SPRITE) {
            problems = SpriteLint::check(input.path, input.bytes);
        } else {
            problems = levels.check(input.path, input.bytes);
            // Only level files are mended, and only when LintFix::needed finds a problem it can
            // mend.
            if (fix && LintFix::needed(problems)) {
                std::string error;
                const std::string fixed = LintFix::withoutFinalLineEnd(input.bytes);
                // After the file is written it is checked again, so the printed problems describe
                // the file now on disk.
                if (AtomicFile::replace(input.path, fixed, error)) {
                    std::cout << input.path << ": fixed: the line feed after the last line removed\n";
                    input.bytes = fixed;
                    problems = levels.check(input.path, input.bytes);
                } else {
                    // On failure, the problems from the first check are still printed below.
                    std::cerr << input.path << ": not fixed, the file is unchanged: " << error << "\n";
                    unfixed = true;
                }
            }
        }
        // A stable sort keeps problems on the same line in the order they were found.
        std::stable_sort(problems.begin(), problems.end(),
                         [](const LintProblem& a, const LintProblem& b) { return a.line < b.line; });
        for (const LintProblem& found : problems) {
            std::cout << found.toString() << "\n";
            (found.note ? notes : count) += 1;
        }
    }
    // The summary goes to stderr, so stdout holds only the "file:line: message" lines.
    if (count > 0 || notes > 0)
        std::cerr << "quillon-lint: " << count << " problem(s) and " << notes << " note(s) in "
                  << inputs.size() << " file(s)" << (notes > 0 && !fix ? "; --fix mends the notes" : "")
                  << "\n";
    // Unreadable input outranks problems: the status is 2 even when other files had problems.
    if (unreadable) return BAD_INPUT;
    // A fix that was not written gives 1 even when no problem was counted; notes alone give 0.
    return count > 0 || unfixed ? PROBLEMS : 0;
}

int main(int argc, char** argv) {
    return OutputCheck::finish("quillon-lint", toolMain(argc, argv));
}
