/*
 * Keeps one process-wide folder choice and makes each scratch file from a pattern ending in XXXXXX
 * through AtomicFile::createWith. That call fills made with the created path or problem with the
 * reason. A failed first attempt falls back to a hidden file beside besidePath. The destructor
 * removes only a file this object made.
 */
#include "ScratchFile.h"

#include "AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A function-local static exists before its first use, whatever order static objects are set up
// in.
std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

} // namespace

void ScratchFile::setFolder(const std::string& folder) {
    chosenFolder() = folder;
}

ScratchFile::ScratchFile(const std::string& bytes, const std::string& besidePath) {
    const char* folder = std::getenv("TMPDIR");
    const std::string& chosen = chosenFolder();
    // Precedence: the folder from setFolder, then a non-empty TMPDIR, then /tmp.
    const std::string where = !chosen.empty() ? chosen : folder && *folder ? folder : "/tmp";
    if (tryIn(where + "/quillon-scratch-XXXXXX", bytes)) return;
    // With no besidePath there is no fallback, and problem keeps the first reason.
    if (besidePath.empty()) return;
    const size_t slash = besidePath.find_last_of('/');
    // The directory part keeps its trailing slash, for example "levels/a.txt" gives "levels/"; a
    // bare name gives "./".
    const std::string dir = slash == std::string::npos ? "./" : besidePath.substr(0, slash + 1);
    // The second attempt overwrites problem, so the first reason is saved and both are joined when
    // both attempts fail.
    const std::string first = problem;
    if (!tryIn(dir + ".quillon-scratch-XXXXXX", bytes)) problem = first + "; " + problem;
}

ScratchFile::~ScratchFile() {
    // Empty made means nothing was created, so nothing is unlinked.
    if (!made.empty()) unlink(made.c_str());
}

bool ScratchFile::tryIn(const std::string& pattern, const std::string& bytes) {
    // A scratch copy is read back at once and never kept: no sync to disk.
    return AtomicFile::createWith(pattern, bytes, false, made, problem);
}
