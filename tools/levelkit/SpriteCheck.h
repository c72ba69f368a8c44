#ifndef SPRITE_CHECK_H
#define SPRITE_CHECK_H

#include <string>

/// Whether the start-up sprites are loaded. Without them objects are
/// invisible and the Player and the Exit have no size, so a picture, a lint
/// or a replay would be wrong while looking right: the tools refuse instead.
class SpriteCheck {
public:
    /// True when every sprite of the start-up manifest is in the resource
    /// manager; otherwise message names the missing files and the likely
    /// cause (not run from the repository root).
    static bool allLoaded(std::string& message);
    /// The same judged before loading (a window session loads the sprites
    /// only once its window is open): every manifest sprite path is a
    /// readable regular file.
    static bool filesPresent(std::string& message);
};

#endif
