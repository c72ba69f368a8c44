#include "DataLocation.h"

#include "FileCheck.h"
#include "LogManager.h"
#include "StartupResources.h"

#include <cerrno>
#include <cstdio>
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

std::string workingDirectory() {
    char path[4096];
    return getcwd(path, sizeof path) ? path : ".";
}

} // namespace

DataLocation::Choice DataLocation::choose(bool workingHoldsData, const char* dataOverride,
                                          const char* stateHome, const char* home,
                                          const std::string& installedData) {
    // An explicit data directory is what the player asked for: it wins
    // over whatever the working directory holds.
    if (!isSet(dataOverride) && workingHoldsData) return {"", ql::LOG_FILE_NAME, ""};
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
    // A font that is there but cannot be read is the display's to report, as
    // a broken sprite is its reader's; a folder without one is not the data.
    struct stat font;
    if (stat((directory + "/" + FONT_FILE).c_str(), &font) != 0) return false;
    for (const StartupResources::Entry& sprite : StartupResources::SPRITES)
        if (ql::isReadableFile(directory + "/" + sprite.path)) return true;
    return false;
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
    const char* dataOverride = std::getenv(DATA_DIR_VARIABLE);
    Choice choice = choose(holdsData("."), dataOverride, std::getenv("XDG_STATE_HOME"), std::getenv("HOME"),
                           installedDataDirectory());
    if (choice.dataDirectory.empty()) return choice;
    ql::LogManager& log = ql::LogManager::getInstance();
    if (choice.logPath.empty()) {
        std::fprintf(
            stderr,
            "%s: no place for the log (neither XDG_STATE_HOME nor HOME is set); running without a log\n",
            log.getProgram().c_str());
    } else {
        // A folder that cannot be made is left to the log's own open, which
        // says which path could not be written.
        makeDirectories(choice.logPath.substr(0, choice.logPath.rfind('/')));
    }
    // No log path opens no log: better than writing into the working directory.
    log.setFilePath(choice.logPath);
    const std::string looked = isSet(dataOverride)
                                   ? std::string("$") + DATA_DIR_VARIABLE + " (" + choice.dataDirectory + ")"
                                   : workingDirectory() + " and " + choice.dataDirectory;
    if (!holdsData(choice.dataDirectory) || chdir(choice.dataDirectory.c_str()) != 0) {
        choice.noData = std::string("cannot find the game's data (") + FONT_FILE +
                        " and Resources/sprites/) in " + looked +
                        ": run it from the folder that holds them, or set " + DATA_DIR_VARIABLE +
                        " to that folder";
    }
    return choice;
}

std::string DataLocation::installedDataDirectory() {
    return QUILLON_INSTALLED_DATA_DIR;
}
