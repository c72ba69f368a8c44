#ifndef REPLAY_FILE_H
#define REPLAY_FILE_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

/// A replay: which level it was made for, a fingerprint of that level, a
/// frame bound and the keys held, as runs of frames. Text, one item a line:
///
///   # comment (kept, free text)
///   level Resources/levels/Alpha Level 1.txt   (or "level game")
///   hash 9f2c4a1b0e3d5f67                        (LevelHash, hex)
///   limit 600                                    (frames)
///   30 -                                         (30 frames, no key)
///   12 D                                         (12 frames holding D)
///   1 D Space
///
/// A key held in a run and not in the one before is pressed at the run's
/// first frame; one no longer held is released there. After the last run
/// nothing is held. Key names: A D F L Space Enter Escape.
class ReplayFile {
public:
    /// Key numbers (SFML) in the order names are written.
    static constexpr int KEY_COUNT = 7;
    static const int KEYS[KEY_COUNT];
    static const char* const KEY_NAMES[KEY_COUNT];
    /// Name of a key number, or null for a key a replay cannot hold.
    static const char* keyName(int key);

    /// What the replay says for "level" when it plays the whole game.
    static constexpr const char* GAME = "game";

    struct Run {
        int frames;
        /// Key numbers held, in KEYS order.
        std::vector<int> keys;
        /// Line of the replay file, from 1.
        int line;
    };

    /// Reports of one problem listed before the rest are only counted.
    static constexpr int SHOWN_REPEATS = 3;
    /// Different problems listed before the rest are only counted.
    static constexpr size_t MAX_DISTINCT_ERRORS = 50;

    /// Reads a replay; false with the problems as "line N: message" in
    /// errors when it is not well formed (a path that is not a readable
    /// regular file gives "line 0: <reason>"). A problem met more than
    /// SHOWN_REPEATS times is listed that often, then once more as
    /// "<message> (N more times)"; past MAX_DISTINCT_ERRORS different
    /// problems the last line is "N more problems not listed". A UTF-8 byte
    /// order mark at the start is skipped.
    bool read(const std::string& path);
    /// Parses replay text; the same rules as read.
    bool parse(const std::string& text);
    /// The replay as text, comments first, then level, hash, limit, runs
    /// (adjacent runs with the same keys are kept apart, as written).
    std::string toText() const;
    /// Appends frames holding keys, joining it to the last run when the keys
    /// are the same.
    void appendFrames(int frames, const std::vector<int>& keys);

    /// Keys held in frame (counted from 1); none outside the runs. Log time
    /// in the number of runs, as long as runs change only at the end (parse,
    /// appendFrames).
    std::vector<int> keysAt(int frame) const;
    /// Frames covered by the runs.
    int totalFrames() const;
    bool isGame() const { return level == GAME; }

    std::vector<std::string> comments;
    std::string level;
    uint64_t hash = 0;
    int limit = 0;
    std::vector<Run> runs;
    std::vector<std::string> errors;

private:
    void addError(const std::string& message);
    /// Appends the counts of the problems met too often to list.
    void countRepeats();

    /// While parsing: how often each listed problem was met.
    std::unordered_map<std::string, int> repeats;
    int unlisted = 0;
    /// keysAt's index: the last frame of each run.
    mutable std::vector<long long> runEnds;
};

#endif
