/*
 * Reads, writes and queries replay files: comment lines, then "level", "hash" and "limit" lines,
 * then runs of "<frames> <keys>". parse resets the object and collects every problem rather than
 * stopping at the first; addError caps repeated messages and countRepeats sums them up at the end.
 * toText writes the fields back in a fixed order. appendFrames grows runs while recording, and
 * keysAt answers per-frame lookups through running totals cached in runEnds.
 */
#include "ReplayFile.h"

#include "Keys.h"
#include "LevelHash.h"
#include "RegularFile.h"

#include <algorithm>
#include <climits>
#include <sstream>

// KEYS and KEY_NAMES pair by index; this order is the replay key order used when listing or
// writing keys.
const int ReplayFile::KEYS[KEY_COUNT] = {ql::key::A,     ql::key::D,     ql::key::F,     ql::key::L,
                                         ql::key::SPACE, ql::key::ENTER, ql::key::ESCAPE};
const char* const ReplayFile::KEY_NAMES[KEY_COUNT] = {"A", "D", "F", "L", "Space", "Enter", "Escape"};

namespace {

int keyIndex(const std::string& name) {
    for (int i = 0; i < ReplayFile::KEY_COUNT; ++i)
        if (name == ReplayFile::KEY_NAMES[i]) return i;
    return -1;
}

// A whole decimal number of at most 9 digits, nothing else.
bool parseCount(const std::string& text, int& value) {
    // Nine digits at most keeps std::stoi within int: 999999999 is below INT_MAX.
    if (text.empty() || text.size() > 9) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    value = std::stoi(text);
    return true;
}

// Text of the file inside a message, cut short: a ten-megabyte line is
// named by its start.
std::string quoted(const std::string& text) {
    constexpr size_t SHOWN = 60;
    // Example: a 100-character text shows as its first 60 characters plus "...", in quotes.
    return "\"" + (text.size() > SHOWN ? text.substr(0, SHOWN) + "..." : text) + "\"";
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
    std::string text, reason;
    if (!RegularFile::read(path, text, reason)) {
        *this = ReplayFile();
        errors.push_back(lineError(0, reason));
        return false;
    }
    return parse(text);
}

bool ReplayFile::parse(const std::string& text) {
    *this = ReplayFile();
    bool haveLevel = false, haveHash = false, haveLimit = false;
    // An editor's UTF-8 byte order mark is not part of the first line.
    const bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    std::istringstream stream(bom ? text.substr(3) : text);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        // Lines ended by CR LF parse like lines ended by LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            // Only comments before the first run are kept; later ones are dropped.
            if (runs.empty()) comments.push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "level") {
            if (haveLevel) addError(lineError(number, "second \"level\" line"));
            haveLevel = true;
            // The name is everything after the first six characters, so spaces inside it are kept.
            level = line.size() > 6 ? line.substr(6) : "";
            if (level.empty()) addError(lineError(number, "\"level\" names no level"));
        } else if (first == "hash") {
            std::string value, extra;
            words >> value >> extra;
            if (haveHash) addError(lineError(number, "second \"hash\" line"));
            haveHash = true;
            if (!LevelHash::fromHex(value, hash) || !extra.empty())
                addError(lineError(number, "hash is not 1 to 16 hex digits: " + quoted(line)));
        } else if (first == "limit") {
            std::string value, extra;
            words >> value >> extra;
            if (haveLimit) addError(lineError(number, "second \"limit\" line"));
            haveLimit = true;
            // "limit 0", "limit -5" and "limit 12 34" are all rejected.
            if (!parseCount(value, limit) || limit < 1 || !extra.empty())
                addError(lineError(number, "limit is not a positive number of frames"));
        } else {
            // The run keeps its line number for later messages.
            Run run{0, {}, number};
            if (!parseCount(first, run.frames) || run.frames < 1) {
                addError(
                    lineError(number, "expected \"<frames> <keys>\", \"level\", \"hash\" or \"limit\": " +
                                          quoted(line)));
                // A line without a valid count is reported and left out of runs.
                continue;
            }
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
                    addError(lineError(number, "unknown key " + quoted(name) +
                                                   " (keys: A D F L Space Enter Escape, or - for none)"));
                    continue;
                }
                if (held[index]) addError(lineError(number, "key " + name + " named twice"));
                held[index] = true;
                any = true;
            }
            // none == any catches both a line with no keys at all and one with "-" and keys; the
            // run is still added.
            if (none == any) addError(lineError(number, "a run needs its keys or \"-\" for none (not both)"));
            // Keys are stored in KEYS order whatever order the line gave, so "D A" is stored as A,
            // D.
            for (int i = 0; i < KEY_COUNT; ++i)
                if (held[i]) run.keys.push_back(KEYS[i]);
            runs.push_back(run);
        }
    }
    if (!haveLevel) addError(lineError(0, "no \"level\" line"));
    if (!haveHash) addError(lineError(0, "no \"hash\" line"));
    if (!haveLimit) addError(lineError(0, "no \"limit\" line"));
    countRepeats();
    return errors.empty();
}

void ReplayFile::addError(const std::string& message) {
    // A line naming D five million times is one problem: its first few
    // reports are listed, the rest counted (countRepeats).
    const auto seen = repeats.find(message);
    if (seen != repeats.end()) {
        if (++seen->second <= SHOWN_REPEATS) errors.push_back(message);
        return;
    }
    // Once MAX_DISTINCT_ERRORS different messages are known, a new one only raises unlisted.
    if (repeats.size() >= MAX_DISTINCT_ERRORS) {
        ++unlisted;
        return;
    }
    repeats.emplace(message, 1);
    errors.push_back(message);
}

void ReplayFile::countRepeats() {
    std::vector<std::string> counted;
    for (const std::string& error : errors) {
        const auto seen = repeats.find(error);
        // A message seen SHOWN_REPEATS + 4 times gets one extra entry ending " (4 more times)".
        if (seen == repeats.end() || seen->second <= SHOWN_REPEATS) continue;
        counted.push_back(error + " (" + std::to_string(seen->second - SHOWN_REPEATS) + " more times)");
        seen->second = 0; // counted once
    }
    errors.insert(errors.end(), counted.begin(), counted.end());
    if (unlisted > 0) errors.push_back(std::to_string(unlisted) + " more problems not listed");
    // Leaves no counts behind for the next call to addError.
    repeats.clear();
    unlisted = 0;
}

std::string ReplayFile::toText() const {
    std::string text;
    for (const std::string& comment : comments) text += comment + "\n";
    text += "level " + level + "\n";
    text += "hash " + LevelHash::toHex(hash) + "\n";
    text += "limit " + std::to_string(limit) + "\n";
    for (const Run& run : runs) {
        text += std::to_string(run.frames);
        // A run with no keys is written as "-", matching what parse requires.
        if (run.keys.empty()) text += " -";
        // Walking KEYS writes keys in replay key order.
        for (int key : KEYS)
            if (std::find(run.keys.begin(), run.keys.end(), key) != run.keys.end())
                text += std::string(" ") + keyName(key);
        text += "\n";
    }
    return text;
}

void ReplayFile::appendFrames(int frames, const std::vector<int>& keys) {
    if (frames <= 0) return;
    if (!runs.empty() && runs.back().keys == keys && runs.back().frames <= INT_MAX - frames) {
        runs.back().frames += frames;
        return;
    }
    runs.push_back(Run{frames, keys, 0});
}

std::vector<int> ReplayFile::keysAt(int frame) const {
    // The last frame of every run, kept as long as the runs only grow at the
    // end: a whole replay is looked up in log time per frame.
    const bool lastRunSame =
        !runEnds.empty() && runEnds.size() == runs.size() &&
        runEnds.back() - (runEnds.size() > 1 ? runEnds[runEnds.size() - 2] : 0) == runs.back().frames;
    if (!lastRunSame) {
        runEnds.clear();
        long long end = 0;
        for (const Run& run : runs) runEnds.push_back(end += run.frames);
    }
    if (frame < 1) return {};
    // lower_bound finds the first end at or past frame: with ends 10, 15, frame 10 is in run 0,
    // frame 11 in run 1, and frame 16 is past the end and gets no keys.
    const auto run = std::lower_bound(runEnds.begin(), runEnds.end(), static_cast<long long>(frame));
    if (run == runEnds.end()) return {};
    return runs[static_cast<size_t>(run - runEnds.begin())].keys;
}

int ReplayFile::totalFrames() const {
    long long total = 0;
    for (const Run& run : runs) total += run.frames;
    // The sum is kept in long long and capped at INT_MAX, so many long runs cannot overflow the
    // int result.
    return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}
