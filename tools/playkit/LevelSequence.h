#ifndef LEVEL_SEQUENCE_H
#define LEVEL_SEQUENCE_H

#include "Session.h"

#include <string>
#include <vector>

/// An author's own levels played one after another, as the game plays its
/// 24: the exit moves on to the next level, the last one's exit puts up the
/// game-over screen, L restarts. The game's own sequence is not touched.
class LevelSequence {
public:
    /// The levels the arguments name, in order: a file as given, a folder as
    /// its ".txt" files in name order (byte order, not descending into
    /// folders inside). False with the problem when a path is neither a
    /// readable file nor a folder, a folder holds no ".txt" file, or there
    /// are more than the sequence's room (MAX_LEVELS).
    static bool collect(const std::vector<std::string>& arguments, std::vector<std::string>& levels,
                        std::string& error);

    /// Registers the levels in order and starts the first, as the game
    /// moves on to its first level (no title screen).
    static void start(Session& session, const std::vector<std::string>& levels);
};

#endif
