#ifndef QL_RESOURCE_MANAGER_H
#define QL_RESOURCE_MANAGER_H

#include "Frame.h"
#include "Manager.h"
#include "SoundEntry.h"

#include <functional>
#include <istream>
#include <string>

namespace ql {

class Sprite;

constexpr int MAX_SPRITES = 1000;
constexpr int MAX_SOUNDS = 128;

/// Keeps every sprite and sound under a name; nothing is unloaded during
/// play. Works from its construction: the game never calls startUp.
class ResourceManager : public Manager {
public:
    /// The one resource manager, made on first use; at exit it frees every sprite and sound.
    static ResourceManager& getInstance();
    ~ResourceManager() override;

    /// Sets the sprite count to 0 and the started flag.
    int startUp() override;
    /// Deletes every sprite; sounds stay loaded.
    void shutDown() override;
    /// Forgets every sprite and sound and the sound observer, for a process
    /// that starts the engine afresh (the tests between cases). Objects still
    /// pointing at a sprite must be gone first.
    void unloadAll();

    /// Where relative sprite and sound paths are read from; empty (the
    /// default) is the working directory.
    void setDataFolder(const std::string& folder) { dataFolder = folder; }
    const std::string& getDataFolder() const { return dataFolder; }

    /// Reads a sprite file and registers the sprite under name. -1 when the
    /// file cannot be opened, its width, height or frame count is unreadable
    /// or negative, or the table is full; nothing is registered then.
    int loadSprite(std::string path, std::string name);
    /// The first sprite registered under name (case-sensitive), or null.
    Sprite* getSprite(std::string name) const;
    /// Sprites registered so far.
    int getSpriteCount() const { return spriteCount; }

    /// Loads an audio file into the next free entry. -1 when the table is
    /// full or the file cannot be read; the slot is then used by the next load.
    int loadSound(std::string path, std::string name);
    /// The first sound loaded under name, or null.
    sf::Sound* getSound(std::string name);
    /// Sounds loaded so far.
    int getSoundCount() const { return soundCount; }

    /// Plays a sound once, not looping, if it is loaded. Tells the observer,
    /// if there is one, what was played.
    void playSound(const std::string& name);
    /// True when no sound device could be opened (known once a sound has
    /// been loaded): sounds load and "play" silently, the log says so once.
    bool hasNoAudioDevice() const { return noAudioDevice; }
    /// Called with the name of every sound played (tests, replay tools).
    void setSoundObserver(std::function<void(const std::string&)> observer);

    /// Reads one line; returns the integer after tag, or -1 with "NOT RIGHT TAG".
    static int readIntTag(std::istream& stream, const std::string& tag);
    /// Reads one line; returns the text after tag, or "" with "NOT RIGHT TAG".
    static std::string readStringTag(std::istream& stream, const std::string& tag);
    /// Reads height rows of exactly width characters and an "end" line. The
    /// empty frame when a row has the wrong length (silently) or the end line
    /// is missing ("NO END TOKEN").
    static Frame readSpriteFrame(std::istream& stream, int width, int height);

private:
    ResourceManager();

    std::string dataFolder;
    Sprite* sprites[MAX_SPRITES];
    int spriteCount;
    // Makes the slot's OpenAL objects if it has none yet; the first time in
    // the process, finds out whether there is a sound device at all.
    void prepareSlot(SoundEntry& entry);

    SoundEntry sounds[MAX_SOUNDS];
    int soundCount;
    bool audioChecked = false;
    bool noAudioDevice = false; // then SFML's audio errors are muted
    std::function<void(const std::string&)> soundObserver;
};

} // namespace ql

#endif
