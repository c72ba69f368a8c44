#include "AtomicFile.h"
#include "RegularFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string contents(const std::string& path) {
    std::string bytes, reason;
    RegularFile::read(path, bytes, reason);
    return bytes;
}

void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

unsigned int modeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777u : 0u;
}

// Names in a folder, so a temporary file left behind shows.
std::vector<std::string> listing(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Runs body in a child process (limits and identities stay there) and
// gives its exit status. As root the child becomes "nobody" when asked, so a
// folder without write permission really is unwritable.
int inChild(const std::function<int()>& body, bool unprivileged = false) {
    const pid_t child = fork();
    if (child == 0) {
        if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(AtomicFile, ReplacesTheFileAndKeepsItsPermissions) {
    mkdir("f", 0755);
    put("f/level.txt", "old");
    chmod("f/level.txt", 0640);
    std::string error;
    ASSERT_TRUE(AtomicFile::replace("f/level.txt", "new bytes", error)) << error;
    EXPECT_EQ(contents("f/level.txt"), "new bytes");
    EXPECT_EQ(modeOf("f/level.txt"), 0640u);
    EXPECT_EQ(listing("f"), std::vector<std::string>{"level.txt"});
    if (geteuid() == 0) { // only root can give a file away: it keeps its owner
        ASSERT_EQ(chown("f/level.txt", 65534, 65534), 0);
        ASSERT_TRUE(AtomicFile::replace("f/level.txt", "newer", error)) << error;
        struct stat owned;
        ASSERT_EQ(stat("f/level.txt", &owned), 0);
        EXPECT_EQ(owned.st_uid, 65534u);
    }

    // A new file gets what the umask allows; a link keeps pointing at the file it names.
    const mode_t mask = umask(022);
    ASSERT_TRUE(AtomicFile::replace("f/new.txt", "x", error)) << error;
    umask(mask);
    EXPECT_EQ(modeOf("f/new.txt"), 0644u);
    ASSERT_EQ(symlink("level.txt", "f/link.txt"), 0);
    ASSERT_TRUE(AtomicFile::replace("f/link.txt", "through the link", error)) << error;
    struct stat info;
    ASSERT_EQ(lstat("f/link.txt", &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(contents("f/level.txt"), "through the link");
}

struct Refusal {
    const char* name;
    std::function<void()> setUp;
    const char* path;
    const char* error;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class AtomicFileRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(AtomicFileRefusals, LeaveEverythingAsItWas) {
    const Refusal& refusal = GetParam();
    mkdir("r", 0755);
    put("r/level.txt", "original");
    refusal.setUp();
    const std::vector<std::string> before = listing("r");
    std::string error;
    EXPECT_FALSE(AtomicFile::replace(refusal.path, "new", error));
    EXPECT_NE(error.find(refusal.error), std::string::npos) << error;
    EXPECT_EQ(contents("r/level.txt"), "original");
    EXPECT_EQ(listing("r"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AtomicFileRefusals,
    testing::Values(Refusal{"MissingFolder", [] {}, "r/gone/level.txt",
                            "cannot create a file in the folder r/gone"},
                    Refusal{"FolderIsAFile", [] {}, "r/level.txt/x", "cannot create a file in the folder"},
                    Refusal{"TargetIsADirectory", [] { mkdir("r/sub", 0755); }, "r/sub", "is a directory"},
                    Refusal{"TargetIsAFifo", [] { mkfifo("r/pipe", 0644); }, "r/pipe", "not a regular file"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(AtomicFile, AnUnwritableFolderLeavesTheOriginal) {
    chmod(".", 0755); // the test's own folder, so that "nobody" reaches ro/
    mkdir("ro", 0755);
    put("ro/level.txt", "original");
    chmod("ro/level.txt", 0666); // writable itself: only the folder refuses
    chmod("ro", 0555);
    const int status = inChild(
        [] {
            std::string error;
            if (AtomicFile::replace("ro/level.txt", "new", error)) return 1;
            return error.find("cannot create a file in the folder ro: Permission denied") != std::string::npos
                       ? 0
                       : 2;
        },
        true);
    chmod("ro", 0755);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contents("ro/level.txt"), "original");
    EXPECT_EQ(listing("ro"), std::vector<std::string>{"level.txt"});
}

TEST(AtomicFile, AWriteCutShortLeavesTheOriginal) {
    // The file size limit (ulimit -f) with SIGXFSZ ignored: write fails with EFBIG.
    mkdir("big", 0755);
    put("big/level.txt", "original");
    const int status = inChild([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4, 4};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        std::string error;
        if (AtomicFile::replace("big/level.txt", std::string(1000, 'x'), error)) return 1;
        return error.find("File too large") != std::string::npos ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contents("big/level.txt"), "original");
    EXPECT_EQ(listing("big"), std::vector<std::string>{"level.txt"});
}

TEST(AtomicFile, TheOutputIsTakenBeforeTheWorkAndKeptAsideWhenItsFolderGoes) {
    mkdir("rec", 0755);
    AtomicFile output("rec/play.replay");
    ASSERT_TRUE(output.open()) << output.error();
    EXPECT_EQ(listing("rec").size(), 1u); // the temporary file, made at once
    // The folder disappears during the play: the commit fails...
    ASSERT_EQ(std::system("rm -rf rec"), 0);
    EXPECT_FALSE(output.write("keys") && output.commit());
    EXPECT_NE(output.error().find("rec/play.replay"), std::string::npos) << output.error();
    // ...and the recording goes to the temporary folder.
    setenv("TMPDIR", ".", 1);
    std::string kept, error;
    ASSERT_TRUE(AtomicFile::keepAside("rec/play.replay", "keys", kept, error)) << error;
    EXPECT_EQ(kept.rfind("./play.replay.unsaved-", 0), 0u) << kept;
    EXPECT_EQ(contents(kept), "keys");
    // With its folder there, it stays next to the file it was meant for.
    mkdir("rec", 0755);
    ASSERT_TRUE(AtomicFile::keepAside("rec/play.replay", "keys", kept, error)) << error;
    EXPECT_EQ(kept.rfind("rec/play.replay.unsaved-", 0), 0u) << kept;
    EXPECT_EQ(contents(kept), "keys");
}

// Names made from a file's name fit the folder's limit (255 bytes here),
// whatever the file's own length: a file that opens can be saved and kept.
TEST(AtomicFile, AnyNameTheFolderTakesCanBeReplacedAndKeptAside) {
    const std::string accent = "\xc3\xa9"; // two bytes, never cut in two
    std::string accented;
    while (accented.size() < 247) accented += accent;
    const struct {
        std::string name;
    } cases[] = {
        {std::string(239, 'a') + ".txt"}, // the temporary's full name just fits
        {std::string(240, 'b') + ".txt"}, // one byte more: too long for it
        {std::string(251, 'c') + ".txt"}, // the longest name the folder takes
        {accented + ".txt"},
    };
    mkdir("long", 0755);
    for (const auto& item : cases) {
        const std::string path = "long/" + item.name;
        put(path, "old");
        std::string error;
        ASSERT_TRUE(AtomicFile::replace(path, "new", error)) << item.name.size() << ": " << error;
        EXPECT_EQ(contents(path), "new");
        EXPECT_EQ(listing("long"), std::vector<std::string>{item.name}) << item.name.size();
        std::string kept;
        ASSERT_TRUE(AtomicFile::keepAside(path, "work", kept, error)) << item.name.size() << ": " << error;
        EXPECT_EQ(contents(kept), "work");
        // Beside the level, named after it as far as the name fits.
        const std::string keptName = kept.substr(kept.find('/') + 1);
        EXPECT_LE(keptName.size(), 255u);
        EXPECT_EQ(keptName.compare(0, 200, item.name, 0, 200), 0) << keptName;
        EXPECT_NE(keptName.find(".unsaved-"), std::string::npos) << keptName;
        const size_t cut = keptName.find(".unsaved-");
        EXPECT_NE(static_cast<unsigned char>(keptName[cut - 1]), 0xC3u) << "a character cut in two";
        unlink(kept.c_str());
        unlink(path.c_str());
    }
}

} // namespace
