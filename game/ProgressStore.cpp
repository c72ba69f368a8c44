/*
 * Holds the player's Progress in memory, tied to one file path. load fills it from the file, and
 * reached and finished rewrite the whole file only when Progress reports a change. A failed save
 * is announced once on stderr and in the log, then retried quietly at each later change.
 */
#include "ProgressStore.h"

#include "DataLocation.h"
#include "LogManager.h"
#include "ProgressFile.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

ProgressStore::ProgressStore(std::string path, int levelCount) : file(std::move(path)), current(levelCount) {}

std::string ProgressStore::defaultPath() {
    const std::string folder =
        DataLocation::stateDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    // An empty path stands for nowhere to keep progress; load and save both check for it.
    return folder.empty() ? "" : folder + "/" + FILE_NAME;
}

void ProgressStore::load() {
    ql::LogManager& log = ql::LogManager::getInstance();
    if (file.empty()) {
        log.writeLog(
            "progress: nowhere to keep it (neither XDG_STATE_HOME nor HOME is set); nothing played yet");
        return;
    }
    std::string problem;
    // Except when LOADED, read leaves current empty for the same level count.
    switch (ProgressFile::read(file, current.levelCount(), current, problem)) {
    case ProgressFile::Outcome::LOADED:
        // Plus 1 shows the level counted from 1.
        log.writeLog("progress: read %s (furthest level %d)", file.c_str(), current.furthest() + 1);
        break;
    case ProgressFile::Outcome::MISSING:
        log.writeLog("progress: none saved yet in %s; nothing played yet", file.c_str());
        break;
    case ProgressFile::Outcome::REJECTED:
        log.writeLog("progress: %s ignored (%s); nothing played yet", file.c_str(), problem.c_str());
        break;
    }
}

void ProgressStore::reached(int index) {
    if (current.reach(index)) save();
}

void ProgressStore::finished(int index, int deaths, int frames) {
    if (current.finish(index, deaths, frames)) save();
}

void ProgressStore::save() {
    std::string error;
    if (file.empty()) {
        error = "neither XDG_STATE_HOME nor HOME is set";
    } else {
        // A folder that cannot be made is left to the write, which names the path.
        const std::string::size_type slash = file.rfind('/');
        // slash > 0 skips a file right under the root: for "/progress" no folder is made.
        if (slash != std::string::npos && slash > 0) DataLocation::makeDirectories(file.substr(0, slash));
        if (ProgressFile::write(file, current, error)) return;
    }
    // Said once: the game plays on (and tries again at the next change, quietly).
    if (failureSaid) return;
    // Never cleared, so a failure after a later successful save also stays quiet.
    failureSaid = true;
    const std::string line = "progress: cannot be saved (" + error + "); playing on without saving it";
    std::fprintf(stderr, "quillon: %s\n", line.c_str());
    ql::LogManager::getInstance().writeLog("%s", line.c_str());
}
