// Every test process works in a fresh temporary directory, so the log file of
// one test never meets another's, even when ctest runs them side by side. The
// game's data is reached through links to the source tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("ALSOFT_DRIVERS", "null", 0);
    char pattern[] = "/tmp/quillon-test-XXXXXX";
    const char* directory = mkdtemp(pattern);
    if (!directory || chdir(directory) != 0) return 2;
    const std::string source = QUILLON_SOURCE_DIR;
    for (const char* name : {"Resources", "Resource", "vGameOver.txt", "ql-font.ttf"})
        if (symlink((source + "/" + name).c_str(), name) != 0) return 2;
    const int result = RUN_ALL_TESTS();
    std::string cleanup = std::string("rm -rf '") + directory + "'";
    if (std::system(cleanup.c_str()) != 0) return 2;
    return result;
}
