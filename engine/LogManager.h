#ifndef QL_LOG_MANAGER_H
#define QL_LOG_MANAGER_H

#include "Manager.h"

#include <cstdio>
#include <string>

namespace ql {

/// Name of the log file, in the working directory.
constexpr const char* LOG_FILE_NAME = "quillon.log";

/// Writes time-stamped lines to "quillon.log", the system's only diagnostic
/// channel. Every problem with data files and resources ends up here.
class LogManager : public Manager {
public:
    static LogManager& getInstance();
    ~LogManager() override;

    /// Opens (creates or empties) the log file. -1 when it cannot be opened;
    /// writeLog then writes nothing.
    int startUp() override;
    /// Closes the file if it is open.
    void shutDown() override;

    /// With flushing on, every line reaches the disk as soon as it is written.
    void setFlush(bool flush) { flushEachLine = flush; }

    /// Writes "HH:MM:SS: " in local time, the formatted message and a newline.
    /// Only the format is interpreted: pass outside text through "%s".
    /// Always returns 0.
    int writeLog(const char* format, ...) __attribute__((format(printf, 2, 3)));

    /// The stamp that starts every line: "%02d:%02d:%02d: " of the time of day.
    static std::string timeStamp(int hour, int minute, int second);

private:
    LogManager();

    bool flushEachLine = false;
    std::FILE* logFile = nullptr;
};

} // namespace ql

#endif
