/*
 * Tests RegularFile::read and RegularFile::check: a regular file is read whole as raw bytes, and
 * each path that is not a readable regular file is refused with its own reason. The path kinds are
 * missing, empty name, directory, FIFO, socket, device and no read permission. Both calls give the
 * same reason, and a refused read leaves the byte buffer empty.
 */
#include "RegularFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(RegularFile, ReadsARegularFileWhole) {
    // The length is given because the text holds a NUL; with it and "\r\n", the read must neither
    // stop early nor translate line ends.
    std::ofstream("level.txt", std::ios::binary) << std::string("a\0b\r\n", 5);
    std::string bytes, reason;
    ASSERT_TRUE(RegularFile::read("level.txt", bytes, reason)) << reason;
    EXPECT_EQ(bytes, std::string("a\0b\r\n", 5));
    EXPECT_TRUE(RegularFile::check("level.txt", reason));
}

struct NotAFile {
    const char* path;
    const char* reason;
};

// Names only the path, so a failing table case shows which path it was.
void PrintTo(const NotAFile& c, std::ostream* out) {
    *out << c.path;
}

class RegularFileRefusals : public testing::TestWithParam<NotAFile> {};

// None of them may throw, block or crash: each is refused with its reason.
TEST_P(RegularFileRefusals, AreNamed) {
    // Every table case makes all three special files; results are not checked, so one left from an
    // earlier case serves as well.
    mkdir("adir.txt", 0755);
    mkfifo("fifo.txt", 0644); // no writer: opening it for reading would wait for ever
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "socket.txt");
    bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Starts non-empty, so the later check proves a refused read clears it.
    std::string bytes = "stale", reason;
    EXPECT_FALSE(RegularFile::check(GetParam().path, reason));
    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_FALSE(RegularFile::read(GetParam().path, bytes, reason));
    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_EQ(bytes, "");
    close(sock);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegularFileRefusals,
    testing::Values(NotAFile{"missing.txt", "no such file"}, NotAFile{"", "no file name"},
                    NotAFile{"adir.txt", "is a directory, not a file"},
                    NotAFile{"fifo.txt", "is a FIFO, not a regular file"},
                    NotAFile{"socket.txt", "cannot open it: No such device or address"},
                    NotAFile{"/dev/null", "is not a regular file (a device or a socket)"}),
    [](const testing::TestParamInfo<NotAFile>& info) { return "Case" + std::to_string(info.index); });

// The folder stays enterable for the unprivileged child, while mode 0 on the file makes opening it
// fail with "Permission denied".
TEST(RegularFile, AFileWithoutReadPermissionIsRefused) {
    chmod(".", 0755);
    std::ofstream("secret.txt") << "x";
    chmod("secret.txt", 0);
    // Root reads every file: the check runs as "nobody" then.
    const pid_t child = fork();
    if (child == 0) {
        // The group is dropped first because after setuid the process may no longer change it;
        // exit code 90 tells a failed drop apart from a wrong result (1).
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        std::string bytes, reason;
        const bool refused =
            !RegularFile::read("secret.txt", bytes, reason) && reason == "cannot open it: Permission denied";
        // _exit skips atexit handlers and stdio flushing, so the child does not repeat the
        // parent's buffered output.
        _exit(refused ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

} // namespace
