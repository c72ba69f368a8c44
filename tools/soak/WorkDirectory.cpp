/*
 * enter makes a fresh directory under /tmp, links the game's data from root into it and moves into
 * it; removeMade, registered with atexit, deletes it and everything written there when the process
 * exits.
 */
#include "WorkDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace workdirectory {

namespace {

std::string made;

void removeMade() {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
}

} // namespace

bool enter(const std::string& root) {
    char pattern[] = "/tmp/quillon-run-XXXXXX";
    const char* directory = mkdtemp(pattern);
    if (!directory) return false;
    made = directory;
    std::atexit(removeMade);
    for (const char* name : {"Resources", "Resource", "vGameOver.txt", "ql-font.ttf"})
        if (symlink((root + "/" + name).c_str(), (made + "/" + name).c_str()) != 0) return false;
    return chdir(directory) == 0;
}

} // namespace workdirectory
