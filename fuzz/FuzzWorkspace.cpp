#include "FuzzWorkspace.h"

#include "LogManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fuzzworkspace {

namespace {

constexpr const char* INPUT_FILE = "fuzz-input.txt";
/// Inputs between two truncations of the log.
constexpr int LOG_ROUNDS = 512;

int inputsSinceLogStart = 0;
std::string workDirectory;

void removeWorkDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(workDirectory, ignored);
}

void restartLog() {
    ql::LogManager& log = ql::LogManager::getInstance();
    log.shutDown();
    log.startUp();
    log.setFlush(true);
}

} // namespace

void enter() {
    // Without a sound card OpenAL plays into nothing.
    setenv("ALSOFT_DRIVERS", "null", 0);
    char pattern[] = "/tmp/quillon-fuzz-XXXXXX";
    const char* directory = mkdtemp(pattern);
    if (!directory || chdir(directory) != 0) {
        std::perror("quillon fuzz: cannot enter a temporary directory");
        std::exit(2);
    }
    workDirectory = directory;
    std::atexit(removeWorkDirectory);
    const std::string source = QUILLON_SOURCE_DIR;
    for (const char* name : {"Resources", "vGameOver.txt", "ql-font.ttf"})
        if (symlink((source + "/" + name).c_str(), name) != 0) {
            std::perror("quillon fuzz: cannot link the game's data");
            std::exit(2);
        }
    restartLog();
}

std::string writeInput(const uint8_t* data, size_t size) {
    if (++inputsSinceLogStart >= LOG_ROUNDS) {
        inputsSinceLogStart = 0;
        restartLog();
    }
    std::FILE* file = std::fopen(INPUT_FILE, "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    return INPUT_FILE;
}

} // namespace fuzzworkspace
