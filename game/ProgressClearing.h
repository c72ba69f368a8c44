#ifndef PROGRESS_CLEARING_H
#define PROGRESS_CLEARING_H

#include <cstdio>
#include <string>

/// "quillon --clear-progress": erases the saved progress after asking. On a
/// terminal it asks y/N; with no terminal to ask it refuses unless "--yes"
/// confirms on the command line. The game is not started.
class ProgressClearing {
public:
    static constexpr const char* FLAG = "--clear-progress";
    static constexpr const char* CONFIRM_FLAG = "--yes";

    /// True when the arguments ask for it; confirmed says whether --yes came too.
    static bool requested(int argc, const char* const* argv, bool& confirmed);

    /// Erases the progress file at path. confirmed: no question; otherwise
    /// the question goes to out and the answer is read from in, when
    /// interactive (a terminal), else nothing is erased. Status 0 when the
    /// file was erased or there was none; 1 when the answer was no, there was
    /// no one to ask, or the file could not be erased (said on err).
    static int run(const std::string& path, bool confirmed, bool interactive, std::FILE* in, std::FILE* out,
                   std::FILE* err);
};

#endif
