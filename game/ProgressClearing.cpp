/*
 * Handles the command-line erase of the saved progress. requested scans the arguments for the two
 * flags, and run checks the path with lstat, asks on a terminal unless confirmed, then unlinks the
 * file. No path or no file is status 0 on out; a "no" answer and every refusal or failure is
 * status 1.
 */
#include "ProgressClearing.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "y" or "yes", any case, around spaces; everything else (an empty line,
// the end of the input) is no.
bool saysYes(std::FILE* in) {
    char line[64];
    // Only the first 63 characters of the line are judged; the rest stays unread in the stream.
    if (!std::fgets(line, sizeof line, in)) return false;
    std::string answer;
    // Every whitespace character is dropped, inner ones too, so "Y e s" reads as yes.
    for (const char* c = line; *c; ++c)
        if (!std::isspace(static_cast<unsigned char>(*c)))
            answer += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return answer == "y" || answer == "yes";
}

} // namespace

bool ProgressClearing::requested(int argc, const char* const* argv, bool& confirmed) {
    bool asked = false;
    confirmed = false;
    // Starts at 1 to pass over the program name; the flags may come in any order or more than
    // once, and other arguments are ignored.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], FLAG) == 0) asked = true;
        if (std::strcmp(argv[i], CONFIRM_FLAG) == 0) confirmed = true;
    }
    return asked;
}

int ProgressClearing::run(const std::string& path, bool confirmed, bool interactive, std::FILE* in,
                          std::FILE* out, std::FILE* err) {
    if (path.empty()) {
        std::fprintf(out, "no saved progress: neither XDG_STATE_HOME nor HOME is set\n");
        return 0;
    }
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) {
        // A missing file, or a missing folder on the way to it, is not an error: there is nothing
        // to erase.
        if (errno == ENOENT) {
            std::fprintf(out, "no saved progress in %s: nothing to erase\n", path.c_str());
            return 0;
        }
        std::fprintf(err, "quillon: cannot erase %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    // Only a file the game could have written is erased: not a directory or
    // a FIFO someone put there, nor where a link points.
    if (!S_ISREG(info.st_mode)) {
        std::fprintf(err, "quillon: not erasing %s: it is not a regular file\n", path.c_str());
        return 1;
    }
    if (!confirmed) {
        if (!interactive) {
            std::fprintf(err, "quillon: not erasing %s: there is no terminal to ask; add %s to erase it\n",
                         path.c_str(), CONFIRM_FLAG);
            return 1;
        }
        std::fprintf(out, "Erase the saved progress in %s (levels reached, best deaths and times)? [y/N] ",
                     path.c_str());
        // The prompt has no newline, so it is flushed to show before fgets waits for the answer.
        std::fflush(out);
        if (!saysYes(in)) {
            std::fprintf(out, "nothing erased\n");
            // Declining is status 1, the same as a failure.
            return 1;
        }
    }
    if (unlink(path.c_str()) != 0) {
        std::fprintf(err, "quillon: cannot erase %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    std::fprintf(out, "saved progress erased (%s)\n", path.c_str());
    return 0;
}
