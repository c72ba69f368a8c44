/*
 * Gives a fuzz target a private temporary working directory and writes each input to a fixed file
 * inside it. enter() reads the start directory, rewrites the fuzzer's arguments so relative paths
 * still point there, then creates and enters a mkdtemp directory, registers its removal at exit,
 * links the game's data into it and restarts the log. writeInput() counts inputs in shared state,
 * restarting the log every LOG_ROUNDS inputs, and then overwrites the input file. Because the file
 * name is relative, enter() has to run first.
 */
#include "FuzzWorkspace.h"

#include "LogManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fuzzworkspace {

namespace {

constexpr const char* INPUT_FILE = "fuzz-input.txt";
/// Inputs between two truncations of the log.
constexpr int LOG_ROUNDS = 512;

// Reset to 0 when it reaches LOG_ROUNDS, so the log restarts on the 512th input and on every 512th
// after that.
int inputsSinceLogStart = 0;
std::string workDirectory;

void removeWorkDirectory() {
    // The error_code overload keeps a failed removal from throwing inside an atexit handler.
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

namespace {

// Rewrites the fuzzer's arguments for a new working directory.
void anchorArguments(int* argc, char*** argv, const std::string& startDirectory) {
    // Static because *argv is left pointing into these buffers after the call returns.
    static std::vector<std::string> texts;
    static std::vector<char*> pointers;
    bool artifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        if (i > 0) {
            const size_t equals = arg.find('=');
            const bool option = !arg.empty() && arg[0] == '-';
            if (option && arg.rfind("-artifact_prefix=", 0) == 0) artifactPrefix = true;
            // Where the path starts: after '=' for an option, 0 for a positional argument. An
            // option without '=' gets arg.size() and is never rewritten. With start directory
            // /home/a, "-dict=words" becomes "-dict=/home/a/words" and "corpus" becomes
            // "/home/a/corpus".
            const size_t start = option ? (equals == std::string::npos ? arg.size() : equals + 1) : 0;
            const bool pathOption =
                option && (arg.rfind("-dict=", 0) == 0 || arg.rfind("-artifact_prefix=", 0) == 0 ||
                           arg.rfind("-exact_artifact_path=", 0) == 0);
            // Empty values, absolute paths and non-path options such as -runs=10 are left as they
            // are.
            if ((!option || pathOption) && start < arg.size() && arg[start] != '/')
                arg = arg.substr(0, start) + startDirectory + "/" + arg.substr(start);
        }
        texts.push_back(arg);
    }
    // Without this, crash files would land in the temporary directory, which is removed at exit.
    if (!artifactPrefix) texts.push_back("-artifact_prefix=" + startDirectory + "/");
    for (std::string& text : texts) pointers.push_back(&text[0]);
    pointers.push_back(nullptr);
    *argc = static_cast<int>(texts.size());
    *argv = pointers.data();
}

} // namespace

void enter(int* argc, char*** argv) {
    char start[4096];
    if (!getcwd(start, sizeof start)) {
        std::perror("quillon fuzz: cannot read the working directory");
        std::exit(2);
    }
    anchorArguments(argc, argv, start);
    // Without a sound card OpenAL plays into nothing.
    setenv("ALSOFT_DRIVERS", "null", 0);
    // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/quillon-fuzz-XXXXXX";
    const char* directory = mkdtemp(pattern);
    if (!directory || chdir(directory) != 0) {
        std::perror("quillon fuzz: cannot enter a temporary directory");
        std::exit(2);
    }
    workDirectory = directory;
    std::atexit(removeWorkDirectory);
    ql::LogManager::getInstance().setProgram("quillon-fuzz");
    const std::string source = QUILLON_SOURCE_DIR;
    // The links let the game's relative data paths resolve inside the temporary directory. If any
    // link fails, the program exits with status 2.
    for (const char* name : {"Resources", "Resource", "vGameOver.txt", "ql-font.ttf"})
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
    // A relative name, so it is only valid while the working directory is still the one entered.
    return INPUT_FILE;
}

} // namespace fuzzworkspace
