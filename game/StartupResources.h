#ifndef STARTUP_RESOURCES_H
#define STARTUP_RESOURCES_H

/// The fixed start-up manifest: the sprites and sounds every object asks for
/// by name, and the level files in play order. Paths are relative to the
/// working directory and used exactly as written.
class StartupResources {
public:
    static constexpr int SPRITE_COUNT = 19;
    static constexpr int SOUND_COUNT = 5;
    static constexpr int LEVEL_COUNT = 24;

    struct Entry {
        const char* name;
        const char* path;
    };

    /// Manifest rows in load order.
    static const Entry SPRITES[SPRITE_COUNT];
    static const Entry SOUNDS[SOUND_COUNT];
    /// Level paths in play order.
    static const char* const LEVELS[LEVEL_COUNT];
    /// The Player's jump sound, not in the manifest: loaded when play starts.
    static const Entry JUMP_SOUND;

    /// Loads every sprite (the manifest's, then loadRecordSprites), then every sound; a row that fails is skipped
    /// without a word (the readers log their own format errors). The number
    /// of sprites loaded: 0 means the data is not there at all.
    static int loadResources();
    /// Loads the sprite files the registered record kinds need beyond the
    /// manifest (none of the game's own do), each once.
    static void loadRecordSprites();
    /// Registers the level paths with the LevelParser (creating it, and with
    /// it the Player and the Exit, which need their sprites loaded first).
    static void registerLevels();
    /// Loads the jump sound (another copy under the same name if called again,
    /// as the game does on every Enter). 0, or -1 when the file does not load.
    static int loadJumpSound();
    /// Resources first, then levels: the program's start-up routine.
    /// 0, or -1 when none of the sprites loaded (the levels are then not
    /// registered: there is no game to play).
    static int load();
};

#endif
