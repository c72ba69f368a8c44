/*
 * Keeps the single log file open between startUp and shutDown and writes each message as one
 * time-stamped line, collapsing long runs of identical messages. startUp closes any earlier file
 * and opens the path afresh through openRegularFile, which refuses anything but a regular file.
 * writeLog formats the message, compares it with the last one, and either writes it through
 * writeLine or only counts it. closeFile is reached from shutDown, from the destructor and from
 * every restart, and first writes the count of held copies so that none is lost.
 */
#include "LogManager.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ql {

LogManager& LogManager::getInstance() {
    static LogManager instance;
    return instance;
}

LogManager::LogManager() = default;

LogManager::~LogManager() {
    closeFile();
}

int LogManager::startUp() {
    // Closing first lets startUp run again: the previous file receives its held count and the
    // repeat state is reset before the new file opens.
    closeFile();
    openFailure.clear();
    if (filePath.empty()) return -1;
    logFile = openRegularFile();
    if (!logFile) {
        // Said once: a program that restarts its log must not repeat it.
        if (pathReported != filePath)
            std::fprintf(stderr, "%s: %s; running without a log\n", program.c_str(), openFailure.c_str());
        // Recording the path makes a second failure on the same path silent; setFilePath, or a
        // different path, clears it so the next failure prints.
        pathReported = filePath;
        return -1;
    }
    pathReported.clear();
    started = true;
    return 0;
}

void LogManager::setProgram(const std::string& name) {
    program = name;
    setFilePath(name + ".log");
}

std::FILE* LogManager::openRegularFile() {
    // Non-blocking, so a FIFO without a reader fails at once instead of
    // waiting for one; O_TRUNC leaves anything but a regular file alone.
    const int fd = open(filePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const bool notRegular = errno == ENXIO || errno == EISDIR;
        openFailure = "cannot write the log " + filePath + ": " +
                      (notRegular ? std::string("not a regular file") : std::strerror(errno));
        return nullptr;
    }
    // What was opened is checked, not the name: it may have changed since.
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        openFailure = "cannot write the log " + filePath + ": not a regular file";
        return nullptr;
    }
    // Once the file is known to be regular, blocking mode is restored so later writes wait as
    // usual.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "w");
    if (!file) {
        openFailure = "cannot write the log " + filePath + ": " + std::strerror(errno);
        // The descriptor has no FILE to own it, so it is closed here, and the null result makes
        // startUp fail.
        close(fd);
    }
    return file;
}

void LogManager::shutDown() {
    closeFile();
    started = false;
}

void LogManager::closeFile() {
    if (logFile) {
        reportRepeats();
        std::fclose(logFile);
        logFile = nullptr;
    }
    lastMessage.clear();
    copiesInRow = 0;
    copiesHeld = 0;
}

void LogManager::setFlush(bool flush) {
    flushEachLine = flush;
    if (flush && logFile) std::fflush(logFile);
}

std::string LogManager::timeStamp(int hour, int minute, int second) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d: ", hour, minute, second);
    return stamp;
}

int LogManager::writeLog(const char* format, ...) {
    if (!logFile) return 0;

    std::string message;
    char small[256];
    va_list args;
    va_start(args, format);
    // A first pass into the 256-byte buffer covers short messages. vsnprintf returns the full
    // length, so a 300-character message is seen to be too long, formatted again into 301 bytes
    // (one for the terminator) and trimmed to 300.
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) return 0;
    if (static_cast<size_t>(length) < sizeof small) {
        message.assign(small, static_cast<size_t>(length));
    } else {
        message.resize(static_cast<size_t>(length) + 1);
        // The argument list is started again because the first vsnprintf used it up.
        va_start(args, format);
        std::vsnprintf(&message[0], message.size(), format, args);
        va_end(args);
        message.resize(static_cast<size_t>(length));
    }

    // copiesInRow > 0 makes the first message after opening start a run even when it equals the
    // empty lastMessage. With REPEATS_WRITTEN at 100, copies 1..100 are written and copy 101
    // onward only raise copiesHeld.
    if (copiesInRow > 0 && message == lastMessage) {
        if (++copiesInRow > REPEATS_WRITTEN) {
            ++copiesHeld;
            return 0;
        }
    } else {
        // The previous run's count is written before the new message, so the report line follows
        // the copies it counts.
        reportRepeats();
        lastMessage = message;
        copiesInRow = 1;
    }
    writeLine(message);
    return 0;
}

void LogManager::reportRepeats() {
    if (copiesHeld == 0) return;
    writeLine("previous message repeated " + std::to_string(copiesHeld) +
              (copiesHeld == 1 ? " more time" : " more times"));
    copiesHeld = 0;
}

void LogManager::writeLine(const std::string& message) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::fputs(timeStamp(local.tm_hour, local.tm_min, local.tm_sec).c_str(), logFile);
    std::fwrite(message.data(), 1, message.size(), logFile);
    std::fputc('\n', logFile);
    if (flushEachLine) std::fflush(logFile);
}

} // namespace ql
