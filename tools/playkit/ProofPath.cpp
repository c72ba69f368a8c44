#include "ProofPath.h"

#include "ProofFile.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The level's name without ".txt": the proof's file name.
std::string proofName(const fs::path& level) {
    std::string name = level.filename().string();
    const std::string suffix = ".txt";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name + ".replay";
}

// A path relative to the working folder when it lies in its Resources/ (no
// ".." on the way), else empty.
std::string insideResources(const fs::path& absolute, const fs::path& working) {
    const fs::path relative = absolute.lexically_relative(working);
    const auto first = relative.begin();
    if (relative.empty() || first == relative.end() || *first != "Resources") return "";
    return relative.generic_string();
}

} // namespace

ProofPath::Where ProofPath::of(const std::string& levelPath, const std::string& proofsFolder,
                               const std::string& workingFolder) {
    const fs::path working = fs::path(workingFolder).lexically_normal();
    const fs::path given(levelPath);
    const fs::path absolute = (given.is_absolute() ? given : working / given).lexically_normal();
    const std::string relative = insideResources(absolute, working);

    Where where;
    // A shipped-style level keeps the name it was opened by, as its proof always had.
    const bool asGiven = !relative.empty() && !given.is_absolute() && given.lexically_normal() == given;
    where.level = relative.empty() ? absolute.generic_string() : asGiven ? levelPath : relative;
    if (!proofsFolder.empty())
        where.replay = (fs::path(proofsFolder) / proofName(absolute)).generic_string();
    else if (!relative.empty())
        where.replay = ProofFile::replayPathFor(levelPath);
    else
        where.replay =
            (given.parent_path() / "replays" / proofName(absolute)).lexically_normal().generic_string();
    return where;
}

ProofPath::Where ProofPath::of(const std::string& levelPath, const std::string& proofsFolder) {
    std::error_code error;
    const fs::path working = fs::current_path(error);
    return of(levelPath, proofsFolder, error ? std::string(".") : working.string());
}
