#ifndef PROGRESS_STORE_H
#define PROGRESS_STORE_H

#include "Progress.h"

#include <string>

/// The player's progress and the file it is kept in. Only the game itself
/// makes one (main): the tools, the replays and the headless tests never
/// read or write a player's progress.
///
/// Loading says one line in the log, whatever it found. Every change is
/// saved at once, whole or not at all; a place that cannot be written is
/// said once (stderr and the log) and the game plays on, remembering the
/// progress for this run only.
class ProgressStore {
public:
    /// The file's name in the state folder.
    static constexpr const char* FILE_NAME = "progress.txt";

    /// path empty: there is nowhere to keep it (no HOME, no XDG_STATE_HOME).
    ProgressStore(std::string path, int levelCount);

    /// "$XDG_STATE_HOME/quillon/progress.txt", by default
    /// "~/.local/state/quillon/progress.txt", beside an installed game's log;
    /// empty when neither variable is usable.
    static std::string defaultPath();

    /// Reads the file; a missing, unreadable or corrupt one is nothing played.
    void load();
    /// A level was started (saved when it is further than before).
    void reached(int index);
    /// A level was finished with this many deaths in this many frames.
    void finished(int index, int deaths, int frames);

    const Progress& progress() const { return current; }
    const std::string& path() const { return file; }
    /// True once a save has failed (and been said; later saves are tried quietly).
    bool saveFailed() const { return failureSaid; }

private:
    void save();

    std::string file;
    Progress current;
    bool failureSaid = false;
};

#endif
