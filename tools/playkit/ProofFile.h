#ifndef PROOF_FILE_H
#define PROOF_FILE_H

#include "ReplayFile.h"

#include <string>

/// Where a level's proof (its replay) lives and how it is written: whole or
/// not at all (AtomicFile), and never over an existing file unless asked.
class ProofFile {
public:
    enum Saved { SAVED, EXISTS, FAILED };

    /// The shipped levels' replay folder.
    static constexpr const char* FOLDER = "Resources/levels/replays";

    /// Writes the replay to replayPath. Without overwrite, anything already
    /// at the path (a file, a link, a folder) is left alone and EXISTS is
    /// returned; the path is claimed before writing, so a file appearing
    /// meanwhile is not replaced either. With overwrite, a replay already
    /// there keeps its comments (keepingComments). FAILED with the reason in
    /// error leaves an old file whole and no new one behind.
    static Saved save(const std::string& replayPath, const ReplayFile& replay, bool overwrite,
                      std::string& error);

    /// The replay with the comments of the replay at replayPath (its words,
    /// "# requires:" and "# trap-ok:" lines) before its own, but not the old
    /// "# Recorded ..." line; the replay as it is when none can be read there.
    static ReplayFile keepingComments(const std::string& replayPath, const ReplayFile& replay);

    /// "Resources/levels/replays/<Level Name>.replay", the Level Name being
    /// the level file's name without ".txt".
    static std::string replayPathFor(const std::string& levelPath);

    /// Keeps an unfinished recording beside the replay path, in a new file:
    /// "<replayPath>.unfinished", or ".unfinished.2" and on while those exist;
    /// when that folder takes nothing, "<replayPath>.unsaved-XXXXXX" or the
    /// temporary folder (AtomicFile::keepAside). kept is the file written;
    /// false with the reason when no place took it.
    static bool keepUnfinished(const std::string& replayPath, const ReplayFile& replay, std::string& kept,
                               std::string& error);
};

#endif
