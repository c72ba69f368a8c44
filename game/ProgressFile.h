#ifndef PROGRESS_FILE_H
#define PROGRESS_FILE_H

#include "Progress.h"

#include <string>

/// The saved progress as a small text file, one fact a line:
///
///     quillon progress 1
///     reached 7
///     level 0 deaths 3 frames 410
///     level 1 deaths 0 frames 215
///
/// The first line names the format and its version; "reached" is the index
/// of the furthest level reached; each "level" line is a finished level's
/// fewest deaths and shortest time in frames. Reading is strict: anything
/// else, however small, rejects the whole file, which then counts as
/// nothing played (a file from someone else may hold anything).
class ProgressFile {
public:
    /// The first line of every progress file.
    static constexpr const char* HEADER = "quillon progress 1";
    /// A longer file is not one this game wrote (24 levels take under 1 KiB).
    static constexpr long MAX_BYTES = 64 * 1024;
    /// Deaths and frames above this are not believed (a frame is 33 ms: a year
    /// of play is under 10^9 frames).
    static constexpr int MAX_COUNT = 999999999;

    enum class Outcome { LOADED, MISSING, REJECTED };

    /// The file's text for progress (progress with a level reached).
    static std::string format(const Progress& progress);
    /// Reads text into progress, sized for levelCount levels. False with the
    /// problem (naming the line) and progress left empty when the text is not
    /// exactly a progress file for that many levels.
    static bool parse(const std::string& text, int levelCount, Progress& progress, std::string& problem);
    /// Reads the file at path: MISSING when there is none, REJECTED (with the
    /// problem) when it is not a readable regular file of at most MAX_BYTES
    /// or does not parse. Never blocks on a FIFO or a device.
    static Outcome read(const std::string& path, int levelCount, Progress& progress, std::string& problem);
    /// Writes progress to path whole or not at all; false with the reason.
    static bool write(const std::string& path, const Progress& progress, std::string& error);
};

#endif
