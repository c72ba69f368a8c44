#include "LogManager.h"

#include <cstdarg>
#include <ctime>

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
    closeFile();
    logFile = std::fopen(filePath.c_str(), "w");
    if (!logFile) return -1;
    started = true;
    return 0;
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
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) return 0;
    if (static_cast<size_t>(length) < sizeof small) {
        message.assign(small, static_cast<size_t>(length));
    } else {
        message.resize(static_cast<size_t>(length) + 1);
        va_start(args, format);
        std::vsnprintf(&message[0], message.size(), format, args);
        va_end(args);
        message.resize(static_cast<size_t>(length));
    }

    if (copiesInRow > 0 && message == lastMessage) {
        if (++copiesInRow > REPEATS_WRITTEN) {
            ++copiesHeld;
            return 0;
        }
    } else {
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
