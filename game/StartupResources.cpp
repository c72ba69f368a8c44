/*
 * Holds the start-up manifest of sprites, sounds and level paths and loads it into the
 * ResourceManager and LevelParser. load runs loadResources before registerLevels, since
 * registering creates the LevelParser, whose Player and Exit need their sprites already loaded.
 * loadResources counts only the manifest's sprites that load, which is how load tells that the
 * data is missing altogether; sound failures never change the result. The jump sound stays out of
 * the start-up load and is loaded when play starts.
 */
#include "StartupResources.h"

#include "LevelGrammar.h"
#include "LevelParser.h"
#include "ResourceManager.h"

// Names here are what the objects ask for; the file stems do not always match, such as
// "bulletright" loading bullet-spr.txt.
const StartupResources::Entry StartupResources::SPRITES[SPRITE_COUNT] = {
    {"ship", "Resources/sprites/ship-spr.txt"},
    {"player", "Resources/sprites/player-spr.txt"},
    {"spike", "Resources/sprites/spike-spr.txt"},
    {"spikeleft", "Resources/sprites/spikeleft-spr.txt"},
    {"spikeright", "Resources/sprites/spikeright-spr.txt"},
    {"cube", "Resources/sprites/cube-spr.txt"},
    {"button", "Resources/sprites/button-spr.txt"},
    {"twowayenemy", "Resources/sprites/twowayenemy-spr.txt"},
    // The magnet's directory really is "Resource/", without the s.
    {"magnet", "Resource/sprites/magnet-spr.txt"},
    {"gunenemyright", "Resources/sprites/gunenemyright-spr.txt"},
    {"gunenemyleft", "Resources/sprites/gunenemyleft-spr.txt"},
    {"bulletright", "Resources/sprites/bullet-spr.txt"},
    {"bulletleft", "Resources/sprites/bullet2-spr.txt"},
    {"spring", "Resources/sprites/spring-spr.txt"},
    {"belt", "Resources/sprites/belt-spr.txt"},
    {"belt2", "Resources/sprites/belt2-spr.txt"},
    {"exit", "Resources/sprites/exit-spr.txt"},
    {"splash", "Resources/sprites/Splash.txt"},
    {"gameOver", "vGameOver.txt"},
};

const StartupResources::Entry StartupResources::SOUNDS[SOUND_COUNT] = {
    {"fire", "Resources/sounds/417601__orvalund__laser-gun-shot.wav"},
    {"button", "Resources/sounds/268108__kestrimo__button-tick.wav"},
    {"push", "Resources/sounds/Push.wav"},
    {"spring", "Resources/sounds/Spring.wav"},
    {"kill", "Resources/sounds/Kill.wav"},
};

const StartupResources::Entry StartupResources::JUMP_SOUND = {
    "jump", "Resources/sounds/350898__wend-larro__jump-c-08.wav"};

// Play order; the numbers in the names do not follow it.
const char* const StartupResources::LEVELS[LEVEL_COUNT] = {
    "Resources/levels/Alpha Level 1.txt",           "Resources/levels/Alpha Level 2.txt",
    "Resources/levels/Platform Challenge 1.txt",    "Resources/levels/Alpha Level 3.txt",
    "Resources/levels/Spike Challenge 1.txt",       "Resources/levels/Spike Challenge 2.txt",
    "Resources/levels/Alpha Level 8.txt",           "Resources/levels/Spike Challenge 3.txt",
    "Resources/levels/Alpha Level 9.txt",           "Resources/levels/Spike Challenge 4.txt",
    "Resources/levels/Spike Challenge 5.txt",       "Resources/levels/Alpha Level 4.txt",
    "Resources/levels/Button Challenge 1.txt",      "Resources/levels/Time Challenge 2.txt",
    "Resources/levels/Time Challenge 1.txt",        "Resources/levels/Button Challenge 2.txt",
    "Resources/levels/Button Challenge 3.txt",      "Resources/levels/Alpha Level 5.txt",
    "Resources/levels/Cube Challenge 1.txt",        "Resources/levels/Cube Challenge 2.txt",
    "Resources/levels/Alpha Level 6.txt",           "Resources/levels/Alpha Level 7.txt",
    "Resources/levels/Spring Belt Challenge 2.txt", "Resources/levels/Spring Belt Challenge 1.txt",
};

int StartupResources::loadResources() {
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    int loaded = 0;
    for (const Entry& sprite : SPRITES)
        if (resources.loadSprite(sprite.path, sprite.name) == 0) ++loaded;
    // Record sprites come after the manifest, so a record kind naming a sprite already loaded does
    // not load it again; they never add to the count.
    loadRecordSprites();
    for (const Entry& sound : SOUNDS) resources.loadSound(sound.path, sound.name);
    return loaded;
}

void StartupResources::loadRecordSprites() {
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    for (const LevelRecordKind& kind : LevelGrammar::records())
        for (const auto& sprite : kind.spriteFiles)
            if (!resources.getSprite(sprite.first)) resources.loadSprite(sprite.second, sprite.first);
}

int StartupResources::loadJumpSound() {
    return ql::ResourceManager::getInstance().loadSound(JUMP_SOUND.path, JUMP_SOUND.name);
}

void StartupResources::registerLevels() {
    // Added in the array's order, which is the play order.
    for (const char* path : LEVELS) LevelParser::getInstance().addLevel(path);
}

int StartupResources::load() {
    // A count of 0 means not one sprite file loaded, so the levels are left unregistered.
    if (loadResources() == 0) return -1;
    registerLevels();
    return 0;
}
