/*
 * Writes replays without clobbering. Without overwrite, save first claims a new path with an
 * exclusive create, then writes through AtomicFile::replace; with overwrite, it merges the old
 * file's comments first. keepUnfinished retries save on numbered ".unfinished" names before
 * falling back to AtomicFile::keepAside. replayPathFor maps a level path into the fixed replay
 * folder.
 */
#include "ProofFile.h"

#include "AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Takes the path for a new file, failing if anything is there already.
ProofFile::Saved claim(const std::string& path, std::string& error) {
    // O_EXCL makes the create fail if anything is at the path, so checking and claiming are a
    // single step.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return ProofFile::SAVED;
    }
    error = path + ": " + std::strerror(errno);
    // errno is read before anything else can change it; error is set for EXISTS as well as FAILED.
    return errno == EEXIST ? ProofFile::EXISTS : ProofFile::FAILED;
}

} // namespace

ProofFile::Saved ProofFile::save(const std::string& replayPath, const ReplayFile& replay, bool overwrite,
                                 std::string& error) {
    if (!overwrite) {
        const Saved claimed = claim(replayPath, error);
        if (claimed != SAVED) return claimed;
    }
    // With overwrite there is no claim, so on failure nothing is unlinked and the old file stays.
    const ReplayFile written = overwrite ? keepingComments(replayPath, replay) : replay;
    if (AtomicFile::replace(replayPath, written.toText(), error)) return SAVED;
    // The empty file claimed above is not a replay: it goes with the failure.
    if (!overwrite) ::unlink(replayPath.c_str());
    return FAILED;
}

ReplayFile ProofFile::keepingComments(const std::string& replayPath, const ReplayFile& replay) {
    ReplayFile old;
    if (!old.read(replayPath)) return replay;
    ReplayFile kept = replay;
    kept.comments.clear();
    // The author's words and declarations ("# requires:", "# trap-ok:")
    // stay; how the old run was recorded goes with it.
    for (const std::string& comment : old.comments)
        if (comment.rfind("# Recorded ", 0) != 0) kept.comments.push_back(comment);
    kept.comments.insert(kept.comments.end(), replay.comments.begin(), replay.comments.end());
    return kept;
}

std::string ProofFile::replayPathFor(const std::string& levelPath) {
    const size_t slash = levelPath.find_last_of('/');
    std::string name = slash == std::string::npos ? levelPath : levelPath.substr(slash + 1);
    const std::string suffix = ".txt";
    // The name must be longer than ".txt" to lose it: "levels/Cave.txt" gives
    // "Resources/levels/replays/Cave.replay", while a file named just ".txt" keeps its name. Only
    // '/' is treated as a separator.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return std::string(FOLDER) + "/" + name + ".replay";
}

bool ProofFile::keepUnfinished(const std::string& replayPath, const ReplayFile& replay, std::string& kept,
                               std::string& error) {
    const std::string base = replayPath + ".unfinished";
    // Tries the base name, then ".2" through ".99". EXISTS moves on to the next number; FAILED
    // stops the search.
    for (int number = 1; number < 100; ++number) {
        const std::string path = number == 1 ? base : base + "." + std::to_string(number);
        const Saved saved = save(path, replay, false, error);
        if (saved == SAVED) {
            kept = path;
            return true;
        }
        if (saved == FAILED) break;
    }
    std::string aside;
    if (AtomicFile::keepAside(replayPath, replay.toText(), kept, aside)) return true;
    // error keeps the last save's reason, followed by keepAside's.
    error += "; " + aside;
    return false;
}
