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
    if (logFile) std::fclose(logFile);
}

int LogManager::startUp() {
    if (logFile) std::fclose(logFile);
    logFile = std::fopen(LOG_FILE_NAME, "w");
    if (!logFile) return -1;
    started = true;
    return 0;
}

void LogManager::shutDown() {
    if (logFile) {
        std::fclose(logFile);
        logFile = nullptr;
    }
    started = false;
}

std::string LogManager::timeStamp(int hour, int minute, int second) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d: ", hour, minute, second);
    return stamp;
}

int LogManager::writeLog(const char* format, ...) {
    if (!logFile) return 0;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::fputs(timeStamp(local.tm_hour, local.tm_min, local.tm_sec).c_str(), logFile);

    va_list args;
    va_start(args, format);
    std::vfprintf(logFile, format, args);
    va_end(args);

    std::fputc('\n', logFile);
    if (flushEachLine) std::fflush(logFile);
    return 0;
}

} // namespace ql
