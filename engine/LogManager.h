#ifndef QL_LOG_MANAGER_H
#define QL_LOG_MANAGER_H

#include "Manager.h"

#include <cstdio>
#include <string>

namespace ql {

/// The game's name, which names its log file and starts its lines on stderr.
constexpr const char* PROGRAM_NAME = "quillon";
/// Name of the game's log file, in the working directory unless setFilePath
/// names another place before start-up. A tool names its own (setProgram).
constexpr const char* LOG_FILE_NAME = "quillon.log";
/// Copies of one message written in a row before the rest are only counted:
/// far more than a data file with a few faults writes (a sprite with four bad
/// header lines writes "NOT RIGHT TAG" four times), far fewer than a flood.
constexpr int REPEATS_WRITTEN = 100;

/// Writes time-stamped lines to "quillon.log", the system's only diagnostic
/// channel. Every problem with data files and resources ends up here.
///
/// A message repeated without end (a huge level of bad lines) must not flood
/// the disk: of a run of identical consecutive messages, the first
/// REPEATS_WRITTEN copies are written and the rest only counted; one line
/// "previous message repeated N more times" reports them when a different
/// message arrives or the log closes.
class LogManager : public Manager {
public:
    /// The one log manager, made on first use; at exit it closes the file.
    static LogManager& getInstance();
    ~LogManager() override;

    /// Opens (creates or empties) the log file. -1 when it cannot be opened
    /// or is not a regular file (a FIFO, a directory, a device: none is opened,
    /// so nothing blocks on it); writeLog then writes nothing, and one line on
    /// stderr, once per path, names the path and why.
    int startUp() override;
    /// Reports copies still counted, then closes the file if it is open.
    void shutDown() override;

    /// Where the next startUp opens the log: LOG_FILE_NAME (in the working
    /// directory) unless changed. An installed game sets a path in the user's
    /// state directory here before start-up.
    /// An empty path opens no log, without a word: the caller has said why.
    void setFilePath(const std::string& path) {
        filePath = path;
        pathReported.clear();
    }
    /// Where the next startUp opens the log (setFilePath, setProgram).
    const std::string& getFilePath() const { return filePath; }

    /// Names the program: its lines on stderr start with "<name>: " and its
    /// log is "<name>.log" in the working directory. Each tool calls it
    /// first thing, so it never empties the game's "quillon.log".
    void setProgram(const std::string& name);
    /// The program's name (setProgram); "quillon" by default.
    const std::string& getProgram() const { return program; }

    /// Why the last startUp opened no log, as one line; empty when it did.
    const std::string& getOpenFailure() const { return openFailure; }

    /// With flushing on, every line reaches the disk as soon as it is written;
    /// turning it on also writes out the lines written before.
    void setFlush(bool flush);

    /// Writes "HH:MM:SS: " in local time, the formatted message and a newline,
    /// unless it is one more copy of a message already written REPEATS_WRITTEN
    /// times in a row (then it is counted). Only the format is interpreted:
    /// pass outside text through "%s". Always returns 0.
    int writeLog(const char* format, ...) __attribute__((format(printf, 2, 3)));

    /// The stamp that starts every line: "%02d:%02d:%02d: " of the time of day.
    static std::string timeStamp(int hour, int minute, int second);

private:
    LogManager();

    void writeLine(const std::string& message);
    // Writes the count of the copies held back, if any.
    void reportRepeats();
    void closeFile();
    // Opens filePath for writing, emptied, only when it is a regular file.
    std::FILE* openRegularFile();

    std::string filePath = LOG_FILE_NAME;
    std::string program = PROGRAM_NAME;
    std::string openFailure;
    std::string pathReported; // the last path whose failure went to stderr
    bool flushEachLine = false;
    std::FILE* logFile = nullptr;
    std::string lastMessage;
    long long copiesInRow = 0; // of lastMessage, written or not
    long long copiesHeld = 0;  // of lastMessage, counted but not written
};

} // namespace ql

#endif
