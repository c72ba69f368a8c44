#ifndef LEVEL_TEACHINGS_H
#define LEVEL_TEACHINGS_H

#include <string>

/// What each of the game's levels is there to teach, in a few words for the
/// level select, and a level's name as the player sees it.
class LevelTeachings {
public:
    /// The teaching of the level at this path; empty for a level that is not
    /// one of the game's own.
    static const char* of(const std::string& path);
    /// The file's name without its folder and ".txt": "Spike Challenge 3".
    static std::string name(const std::string& path);
};

#endif
