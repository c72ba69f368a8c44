/*
 * Reads, writes and queries replay files. The text format has comment lines, one level, one hash
 * and one limit line, and then runs written as "<frames> <keys>". parse() collects every error
 * together with its line number rather than stopping at the first one, and returns true only when
 * it found none. toText() writes the same format back in a fixed order. appendFrames() builds runs
 * while recording, and keysAt() and totalFrames() answer per-frame questions from the runs,
 * counting frames from 1.
 */
#include "ReplayFile.h"

#include "LevelHash.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <sstream>

// KEYS and KEY_NAMES pair up by index: runs store the key codes, and the names are used only for
// reading and writing text.
const int ReplayFile::KEYS[KEY_COUNT] = {0, 3, 5, 11, 57, 58, 36};
const char* const ReplayFile::KEY_NAMES[KEY_COUNT] = {"A", "D", "F", "L", "Space", "Enter", "Escape"};

namespace {

int keyIndex(const std::string& name) {
    for (int i = 0; i < ReplayFile::KEY_COUNT; ++i)
        if (name == ReplayFile::KEY_NAMES[i]) return i;
    return -1;
}

// A whole decimal number of at most 9 digits, nothing else.
bool parseCount(const std::string& text, int& value) {
    // A limit of nine digits keeps stoi within int, because 999999999 is below INT_MAX. A sign, a
    // space or empty text is refused.
    if (text.empty() || text.size() > 9) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    value = std::stoi(text);
    return true;
}

std::string lineError(int line, const std::string& message) {
    return "line " + std::to_string(line) + ": " + message;
}

} // namespace

const char* ReplayFile::keyName(int key) {
    for (int i = 0; i < KEY_COUNT; ++i)
        if (KEYS[i] == key) return KEY_NAMES[i];
    return nullptr;
}

bool ReplayFile::read(const std::string& path) {
    // Binary mode keeps carriage returns in the text, and parse strips them itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *this = ReplayFile();
        errors.push_back(lineError(0, "cannot read " + path));
        return false;
    }
    return parse(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
}

bool ReplayFile::parse(const std::string& text) {
    *this = ReplayFile();
    bool haveLevel = false, haveHash = false, haveLimit = false;
    std::istringstream stream(text);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            // Comment lines are kept only before the first run. Later ones are skipped and do not
            // appear in toText.
            if (runs.empty()) comments.push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "level") {
            if (haveLevel) errors.push_back(lineError(number, "second \"level\" line"));
            haveLevel = true;
            // Everything after the sixth character becomes the level path, spaces included: "level
            // a b" gives "a b".
            level = line.size() > 6 ? line.substr(6) : "";
            if (level.empty()) errors.push_back(lineError(number, "\"level\" names no level"));
        } else if (first == "hash") {
            std::string value, extra;
            words >> value >> extra;
            if (haveHash) errors.push_back(lineError(number, "second \"hash\" line"));
            haveHash = true;
            // A second word after the hash, as in "hash 1f x", is also an error.
            if (!LevelHash::fromHex(value, hash) || !extra.empty())
                errors.push_back(lineError(number, "hash is not 1 to 16 hex digits: \"" + line + "\""));
        } else if (first == "limit") {
            std::string value, extra;
            words >> value >> extra;
            if (haveLimit) errors.push_back(lineError(number, "second \"limit\" line"));
            haveLimit = true;
            if (!parseCount(value, limit) || limit < 1 || !extra.empty())
                errors.push_back(lineError(number, "limit is not a positive number of frames"));
        } else {
            // The run remembers the line it came from; runs made by appendFrames get 0.
            Run run{0, {}, number};
            if (!parseCount(first, run.frames) || run.frames < 1) {
                errors.push_back(
                    lineError(number, "expected \"<frames> <keys>\", \"level\", \"hash\" or \"limit\": \"" +
                                          line + "\""));
                continue;
            }
            // held is indexed like KEYS, so the order in which keys are named on the line does not
            // matter.
            std::vector<bool> held(KEY_COUNT, false);
            std::string name;
            bool none = false, any = false;
            while (words >> name) {
                if (name == "-") {
                    none = true;
                    continue;
                }
                const int index = keyIndex(name);
                if (index < 0) {
                    errors.push_back(
                        lineError(number, "unknown key \"" + name +
                                              "\" (keys: A D F L Space Enter Escape, or - for none)"));
                    continue;
                }
                if (held[index]) errors.push_back(lineError(number, "key " + name + " named twice"));
                held[index] = true;
                any = true;
            }
            // For example, "5 -" and "5 A D" pass, while "5" and "5 - A" fail.
            if (none == any)
                errors.push_back(lineError(number, "a run needs its keys or \"-\" for none (not both)"));
            // Keys are stored in KEYS order, the same order toText writes them in.
            for (int i = 0; i < KEY_COUNT; ++i)
                if (held[i]) run.keys.push_back(KEYS[i]);
            // A run with bad key names is still stored, but the error makes parse return false.
            runs.push_back(run);
        }
    }
    if (!haveLevel) errors.push_back(lineError(0, "no \"level\" line"));
    if (!haveHash) errors.push_back(lineError(0, "no \"hash\" line"));
    if (!haveLimit) errors.push_back(lineError(0, "no \"limit\" line"));
    return errors.empty();
}

std::string ReplayFile::toText() const {
    std::string text;
    for (const std::string& comment : comments) text += comment + "\n";
    text += "level " + level + "\n";
    text += "hash " + LevelHash::toHex(hash) + "\n";
    text += "limit " + std::to_string(limit) + "\n";
    for (const Run& run : runs) {
        text += std::to_string(run.frames);
        // An empty key list is written as "-" so that parse can read it back.
        if (run.keys.empty()) text += " -";
        for (int key : KEYS)
            if (std::find(run.keys.begin(), run.keys.end(), key) != run.keys.end())
                text += std::string(" ") + keyName(key);
        text += "\n";
    }
    return text;
}

void ReplayFile::appendFrames(int frames, const std::vector<int>& keys) {
    if (frames <= 0) return;
    // Keys are compared as ordered vectors. A run is extended only when the sum stays within
    // INT_MAX; otherwise a new run starts.
    if (!runs.empty() && runs.back().keys == keys && runs.back().frames <= INT_MAX - frames) {
        runs.back().frames += frames;
        return;
    }
    runs.push_back(Run{frames, keys, 0});
}

// For example, with 3 frames of A followed by 2 of D, frames 1-3 give A and frames 4-5 give D,
// while frame 0 or frame 6 gives no keys.
std::vector<int> ReplayFile::keysAt(int frame) const {
    int first = 1;
    for (const Run& run : runs) {
        if (frame >= first && frame < first + run.frames) return run.keys;
        first += run.frames;
    }
    return {};
}

int ReplayFile::totalFrames() const {
    long long total = 0;
    for (const Run& run : runs) total += run.frames;
    // The sum is taken in long long and capped at INT_MAX, so very long replays do not wrap.
    return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}
