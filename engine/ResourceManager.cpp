#include "ResourceManager.h"

#include "AudioErrorMute.h"
#include "Color.h"
#include "DataPath.h"
#include "FileCheck.h"
#include "LineReader.h"
#include "LogManager.h"
#include "Sprite.h"

#include <SFML/System/Err.hpp>

#include <cstring>
#include <fstream>

namespace ql {

namespace {

int colorFromName(const std::string& name) {
    static const char* const names[] = {"black", "red",     "green", "yellow",
                                        "blue",  "magenta", "cyan",  "white"};
    for (int i = BLACK; i <= WHITE; ++i)
        if (name == names[i]) return i;
    return WHITE;
}

// A row's length counts up to its first NUL character, if any.
size_t rowLength(const std::string& row) {
    return std::strlen(row.c_str());
}

} // namespace

ResourceManager& ResourceManager::getInstance() {
    static ResourceManager instance;
    return instance;
}

ResourceManager::ResourceManager() : spriteCount(0), soundCount(0) {
    setType("ResourceManager");
    for (Sprite*& sprite : sprites) sprite = nullptr;
    // SFML's error stream is a function-local static: made now, it outlives
    // this manager, whose destructor mutes it while the sounds go.
    sf::err();
}

ResourceManager::~ResourceManager() {
    for (int i = 0; i < spriteCount; ++i) delete sprites[i];
    AudioErrorMute mute(noAudioDevice);
    // Each sound goes before the buffer it plays.
    for (SoundEntry& entry : sounds) {
        entry.sound.reset();
        entry.buffer.reset();
    }
}

int ResourceManager::startUp() {
    spriteCount = 0;
    started = true;
    return 0;
}

void ResourceManager::shutDown() {
    for (int i = 0; i < spriteCount; ++i) {
        delete sprites[i];
        sprites[i] = nullptr;
    }
    spriteCount = 0;
    started = false;
}

void ResourceManager::unloadAll() {
    shutDown();
    AudioErrorMute mute(noAudioDevice);
    for (int i = 0; i < soundCount; ++i) {
        sounds[i].sound->stop();
        sounds[i].name.clear();
    }
    soundCount = 0;
    soundObserver = nullptr;
}

int ResourceManager::readIntTag(std::istream& stream, const std::string& tag) {
    std::string line, value;
    readLine(stream, line);
    if (!tagValue(line, tag, value)) {
        LogManager::getInstance().writeLog("NOT RIGHT TAG");
        return -1;
    }
    return parseInt(value);
}

std::string ResourceManager::readStringTag(std::istream& stream, const std::string& tag) {
    std::string line, value;
    readLine(stream, line);
    if (!tagValue(line, tag, value)) {
        LogManager::getInstance().writeLog("NOT RIGHT TAG");
        return std::string();
    }
    return value;
}

Frame ResourceManager::readSpriteFrame(std::istream& stream, int width, int height) {
    std::string cells, row;
    for (int r = 0; r < height; ++r) {
        if (!readLine(stream, row) && width == 0) {
            // Past the end every row reads empty and so does the end line:
            // stop here instead of reading a huge height of nothing.
            LogManager::getInstance().writeLog("NO END TOKEN");
            return Frame();
        }
        if (static_cast<long long>(rowLength(row)) != width) return Frame();
        cells += row.c_str();
    }
    readLine(stream, row);
    if (row != "end") {
        LogManager::getInstance().writeLog("NO END TOKEN");
        return Frame();
    }
    return Frame(width, height, cells);
}

int ResourceManager::loadSprite(std::string path, std::string name) {
    path = dataPath(dataFolder, path);
    // A directory, FIFO or unreadable file fails like a missing one.
    if (!isReadableFile(path)) return -1;
    std::ifstream file(path);
    if (!file.is_open()) return -1;

    const int frames = readIntTag(file, "frames");
    const int width = readIntTag(file, "width");
    const int height = readIntTag(file, "height");
    const std::string colorText = readStringTag(file, "color");

    // A frame table cannot have a negative size, and a full table has no
    // room: such files are refused like a bad width.
    if (width == -1 || height == -1 || frames < 0 || spriteCount == MAX_SPRITES) return -1;

    Sprite* sprite = new Sprite(frames);
    sprite->setWidth(width);
    sprite->setHeight(height);
    if (colorText.empty()) LogManager::getInstance().writeLog("NO COLOR LOADED");
    sprite->setColor(colorFromName(colorText));

    while (file.good()) sprite->storeFrame(readSpriteFrame(file, width, height));

    sprite->setName(name);
    sprites[spriteCount++] = sprite;
    return 0;
}

Sprite* ResourceManager::getSprite(std::string name) const {
    for (int i = 0; i < spriteCount; ++i)
        if (sprites[i]->getName() == name) return sprites[i];
    return nullptr;
}

int ResourceManager::loadSound(std::string path, std::string name) {
    if (soundCount == MAX_SOUNDS) return -1;
    path = dataPath(dataFolder, path);
    SoundEntry& entry = sounds[soundCount];
    prepareSlot(entry);
    // Without a device SFML opens a throwaway one for every buffer it fills,
    // and each attempt has OpenAL and ALSA write their search to stderr.
    AudioErrorMute mute(noAudioDevice, AudioErrorMute::ALL_OUTPUT);
    // The decoders wait forever on a directory or a FIFO: such paths fail
    // before them, like a missing file.
    if (!isReadableFile(path) || !entry.buffer->loadFromFile(path)) return -1;
    entry.sound->setBuffer(*entry.buffer);
    entry.name = name;
    ++soundCount;
    return 0;
}

void ResourceManager::prepareSlot(SoundEntry& entry) {
    if (entry.buffer) return;
    if (!audioChecked) {
        // The first OpenAL object opens the device; SFML reports a failure
        // on its error stream, and the libraries below it (OpenAL, ALSA)
        // write their search straight to stderr: all of it is caught here.
        AudioErrorMute probe(true, AudioErrorMute::ALL_OUTPUT);
        entry.buffer = std::make_unique<sf::SoundBuffer>();
        entry.sound = std::make_unique<sf::Sound>();
        audioChecked = true;
        probe.restoreDescriptor();
        noAudioDevice = probe.captured().find("Failed to open the audio device") != std::string::npos;
        if (noAudioDevice) LogManager::getInstance().writeLog("no audio device: the sounds are silent");
        return;
    }
    AudioErrorMute mute(noAudioDevice);
    entry.buffer = std::make_unique<sf::SoundBuffer>();
    entry.sound = std::make_unique<sf::Sound>();
}

sf::Sound* ResourceManager::getSound(std::string name) {
    for (int i = 0; i < soundCount; ++i)
        if (sounds[i].name == name) return sounds[i].sound.get();
    return nullptr;
}

void ResourceManager::playSound(const std::string& name) {
    sf::Sound* sound = getSound(name);
    if (!sound) return;
    {
        AudioErrorMute mute(noAudioDevice);
        sound->setLoop(false);
        sound->play();
    }
    if (soundObserver) soundObserver(name);
}

void ResourceManager::setSoundObserver(std::function<void(const std::string&)> observer) {
    soundObserver = std::move(observer);
}

} // namespace ql
