#include "DataLocation.h"

#include "LogManager.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#ifndef QUILLON_INSTALLED_DATA_DIR
#define QUILLON_INSTALLED_DATA_DIR "/usr/local/share/quillon"
#endif

namespace {

bool isDirectory(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isSet(const char* value) {
    return value && *value;
}

} // namespace

DataLocation::Choice DataLocation::choose(bool workingHoldsData, const char* dataOverride,
                                          const char* stateHome, const char* home,
                                          const std::string& installedData) {
    if (workingHoldsData) return {"", ql::LOG_FILE_NAME};
    Choice choice;
    choice.dataDirectory = isSet(dataOverride) ? dataOverride : installedData;
    const std::string state = stateDirectory(stateHome, home);
    if (!state.empty()) choice.logPath = state + "/" + ql::LOG_FILE_NAME;
    return choice;
}

std::string DataLocation::stateDirectory(const char* stateHome, const char* home) {
    // A relative XDG_STATE_HOME is invalid and ignored, as the XDG rules say.
    if (isSet(stateHome) && stateHome[0] == '/') return std::string(stateHome) + "/quillon";
    if (isSet(home)) return std::string(home) + "/.local/state/quillon";
    return "";
}

bool DataLocation::holdsData(const std::string& directory) {
    return isDirectory(directory + "/Resources");
}

int DataLocation::makeDirectories(const std::string& path) {
    if (path.empty()) return -1;
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return -1;
        if (slash == std::string::npos) break;
    }
    return isDirectory(path) ? 0 : -1;
}

DataLocation::Choice DataLocation::apply() {
    Choice choice = choose(holdsData("."), std::getenv(DATA_DIR_VARIABLE), std::getenv("XDG_STATE_HOME"),
                           std::getenv("HOME"), installedDataDirectory());
    if (choice.dataDirectory.empty()) return choice;
    if (!choice.logPath.empty()) {
        const std::string state = choice.logPath.substr(0, choice.logPath.rfind('/'));
        if (makeDirectories(state) != 0) choice.logPath.clear();
    }
    // No log path opens no log: better than writing into the working directory.
    ql::LogManager::getInstance().setFilePath(choice.logPath);
    if (chdir(choice.dataDirectory.c_str()) != 0) choice.dataDirectory.clear();
    return choice;
}

std::string DataLocation::installedDataDirectory() {
    return QUILLON_INSTALLED_DATA_DIR;
}
