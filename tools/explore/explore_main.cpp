// quillon-explore: measures how precisely a level's replay must be timed and
// searches the level for traps and skips. Run from the repository root.
#include "ExploreOptions.h"
#include "LevelExplorer.h"
#include "LogManager.h"
#include "OutputCheck.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Every level is explored in a child process of its own (the engine's
// managers are singletons); its lines come back through a pipe and are
// printed in the order the files were named.
struct Child {
    pid_t pid = -1;
    int pipe = -1;
};

Child startChild(const std::string& path, const ExploreOptions& options) {
    int ends[2];
    Child child;
    if (::pipe(ends) != 0) return child;
    std::fflush(nullptr);
    child.pid = fork();
    if (child.pid == 0) {
        ::close(ends[0]);
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
        const int status = LevelExplorer::exploreFile(path, options, std::cout);
        std::cout.flush();
        _exit(status);
    }
    ::close(ends[1]);
    child.pipe = ends[0];
    return child;
}

int finishChild(Child& child) {
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(child.pipe, buffer, sizeof buffer)) > 0) std::cout.write(buffer, got);
    std::cout.flush();
    ::close(child.pipe);
    int status = 0;
    if (child.pid < 0 || waitpid(child.pid, &status, 0) < 0) return ExploreOptions::BAD_INPUT;
    return WIFEXITED(status) ? WEXITSTATUS(status) : ExploreOptions::BAD_INPUT;
}

} // namespace

// Everything but the last check that the output was written.
static int toolMain(int argc, char** argv) {
    // Its own log: the game's "quillon.log" beside it is the player's.
    ql::LogManager::getInstance().setProgram("quillon-explore");
    ExploreOptions options;
    std::string problem;
    const int parsed = options.parse(argc, argv, problem);
    if (parsed == ExploreOptions::HELP) {
        std::cout << ExploreOptions::USAGE;
        return 0;
    }
    if (parsed != 0) {
        std::cerr << "quillon-explore: " << problem << "\n" << ExploreOptions::USAGE;
        return ExploreOptions::BAD_INPUT;
    }
    if (options.files.size() == 1) return LevelExplorer::exploreFile(options.files[0], options, std::cout);

    int worst = 0;
    std::vector<Child> running;
    size_t next = 0;
    while (next < options.files.size() || !running.empty()) {
        while (next < options.files.size() && static_cast<int>(running.size()) < options.jobs)
            running.push_back(startChild(options.files[next++], options));
        const int status = finishChild(running.front());
        running.erase(running.begin());
        // Bad input outranks a finding.
        if (status == ExploreOptions::BAD_INPUT)
            worst = status;
        else if (status != 0 && worst == 0)
            worst = status;
    }
    return worst;
}

int main(int argc, char** argv) {
    return OutputCheck::finish("quillon-explore", toolMain(argc, argv));
}
