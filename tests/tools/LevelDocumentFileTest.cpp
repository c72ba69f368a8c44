#include "LevelDocumentFile.h"
#include "LevelFormat.h"
#include "LevelPreview.h"
#include "RegularFile.h"
#include "Session.h"
#include "StartupResources.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string contents(const std::string& path) {
    std::string bytes, reason;
    EXPECT_TRUE(RegularFile::read(path, bytes, reason)) << path << ": " << reason;
    return bytes;
}

// Runs body in a child process (limits and identities stay there) and gives
// its exit status; as root the child becomes "nobody" when asked, so a folder
// without write permission really is unwritable.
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

// The case's own folder is its owner's alone: let "nobody" reach the files
// in it (paths relative to it need no more).
void openToOthers() {
    chmod(".", 0755);
}

// Names in a folder, so a scratch file left behind shows.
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

// A floor, a button and the door it opens, spawn and exit on the floor.
LevelDocument smallLevel() {
    LevelDocument document = LevelDocument::empty();
    LevelRecord floor = LevelRecord::make("horizontal");
    floor.set("hlength", "80");
    floor.setPosition(ql::Vector(0, 21));
    LevelRecord button = LevelRecord::make("button");
    button.setPosition(ql::Vector(30, 19));
    button.setList("btrigs", "ptrig", {"50,16"});
    LevelRecord door = LevelRecord::make("moving");
    door.setPosition(ql::Vector(50, 16));
    document.records = {floor, button, door};
    return document;
}

TEST(LevelDocumentFile, LoadRefusesWhatIsNotARegularFile) {
    mkdir("folder.txt", 0755);
    ASSERT_EQ(mkfifo("fifo.txt", 0644), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"missing.txt", "no such file"}, {"folder.txt", "is a directory"}, {"fifo.txt", "is a FIFO"}};
    for (const auto& c : cases) {
        LevelDocument document = smallLevel();
        std::string error;
        EXPECT_FALSE(LevelDocumentFile::load(c.first, document, error)) << c.first;
        EXPECT_NE(error.find(c.second), std::string::npos) << c.first << ": " << error;
        EXPECT_EQ(document.records.size(), 3u) << "a failed load leaves the document alone";
    }
    // A file its reader may not read (as root: read as "nobody"), beside one it may.
    openToOthers();
    testsupport::writeFile("secret.txt", "level");
    testsupport::writeFile("open.txt", "level");
    chmod("secret.txt", 0);
    chmod("open.txt", 0644);
    EXPECT_EQ(inChild(
                  [] {
                      LevelDocument document;
                      std::string error;
                      if (!LevelDocumentFile::load("open.txt", document, error)) return 3;
                      if (LevelDocumentFile::load("secret.txt", document, error)) return 1;
                      return error.find("Permission denied") != std::string::npos ? 0 : 2;
                  },
                  true),
              0);
}

TEST(LevelDocumentFile, EveryShippedLevelSavesToItsOwnBytes) {
    Session session;
    int same = 0;
    for (const char* level : StartupResources::LEVELS) {
        LevelDocument document;
        std::string error;
        ASSERT_TRUE(LevelDocumentFile::load(level, document, error)) << level << ": " << error;
        ASSERT_TRUE(LevelDocumentFile::save("saved.txt", document, session, error)) << level << ": " << error;
        EXPECT_EQ(contents("saved.txt"), contents(level)) << level;
        same += contents("saved.txt") == contents(level) ? 1 : 0;
    }
    EXPECT_EQ(same, StartupResources::LEVEL_COUNT);
}

TEST(LevelDocumentFile, SaveDrawsTheHeaderAndEndsAfterTheLastLine) {
    Session session;
    LevelDocument document = smallLevel();
    document.header[3] = "a stale picture";
    document.finalLineEnd = true;
    std::string error;
    ASSERT_TRUE(LevelDocumentFile::save("new.txt", document, session, error)) << error;
    const std::string bytes = contents("new.txt");
    std::vector<std::string> rows;
    ASSERT_EQ(LevelPreview::picture(session, "new.txt", rows), 0);
    EXPECT_EQ(LevelPreview::headerDifference(bytes, rows), 0);
    EXPECT_EQ(bytes.back(), 'm') << "ends with the door's end token, no line feed";
    EXPECT_EQ(bytes.substr(bytes.find("eol")), smallLevel().text().substr(LevelFormat::HEADER_LINES));
    // The saved level is clean, and its document reads back the same records.
    EXPECT_TRUE(LevelDocumentFile::lint(document, session).empty());
    LevelDocument again;
    ASSERT_TRUE(LevelDocumentFile::load("new.txt", again, error)) << error;
    EXPECT_EQ(again.records.size(), 3u);
    EXPECT_EQ(again.text(), bytes);
}

TEST(LevelDocumentFile, AFailedSaveLeavesTheOldFileWholeAndSaysWhy) {
    Session session;
    openToOthers();
    ASSERT_EQ(mkdir("ro", 0755), 0);
    ASSERT_EQ(mkdir("rw", 0777), 0);
    chmod("rw", 0777);
    testsupport::writeFile("ro/level.txt", "the old level");
    chmod("ro/level.txt", 0666);
    chmod("ro", 0555);
    std::string error;
    // A read-only folder: the new file cannot be made beside the old one
    // (while a writable folder takes it).
    EXPECT_EQ(inChild(
                  [&] {
                      setenv("TMPDIR", "/tmp", 1); // the header is drawn from a copy there
                      std::string why;
                      if (!LevelDocumentFile::save("rw/level.txt", smallLevel(), session, why)) return 3;
                      if (LevelDocumentFile::save("ro/level.txt", smallLevel(), session, why)) return 1;
                      return why.find("Permission denied") != std::string::npos ? 0 : 2;
                  },
                  true),
              0);
    EXPECT_EQ(contents("ro/level.txt"), "the old level");
    chmod("ro", 0755);
    // A write cut short (the file size limit): the old file stays whole.
    EXPECT_EQ(inChild([&] {
                  signal(SIGXFSZ, SIG_IGN);
                  rlimit none{0, 0};
                  setrlimit(RLIMIT_FSIZE, &none);
                  std::string why;
                  if (LevelDocumentFile::save("ro/level.txt", smallLevel(), session, why)) return 1;
                  return why.find("File too large") != std::string::npos ? 0 : 2;
              }),
              0);
    EXPECT_EQ(contents("ro/level.txt"), "the old level");
    // A temporary folder that refuses: the header is drawn from a copy beside
    // the level, which goes again.
    std::string drawn;
    ASSERT_TRUE(LevelDocumentFile::render(smallLevel(), session, drawn, error)) << error;
    const char* temporary = getenv("TMPDIR");
    const std::string kept = temporary ? temporary : "";
    setenv("TMPDIR", "no-such-folder", 1);
    const bool saved = LevelDocumentFile::save("rw/level.txt", smallLevel(), session, error);
    kept.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", kept.c_str(), 1);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(contents("rw/level.txt"), drawn);
    EXPECT_EQ(listing("rw"), std::vector<std::string>{"level.txt"});
    // A directory in the way.
    ASSERT_EQ(mkdir("dir.txt", 0755), 0);
    EXPECT_FALSE(LevelDocumentFile::save("dir.txt", smallLevel(), session, error));
    EXPECT_NE(error.find("is a directory"), std::string::npos) << error;
}

TEST(LevelDocumentFile, LintProblemsPointAtTheirRecords) {
    Session session;
    LevelDocument document = smallLevel();
    document.records[1].setList("btrigs", "ptrig", {"50,16", "60,16"}); // the second works nothing
    document.records[2].set("mlength", "4x");
    document.finalLineEnd = true; // save ends the file after its last line: no note
    const std::vector<LintProblem> problems = LevelDocumentFile::lint(document, session, "mine.txt");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].file, "mine.txt");
    EXPECT_NE(problems[0].message.find("the trigger 60,16"), std::string::npos) << problems[0].message;
    EXPECT_EQ(document.recordAtLine(problems[0].line), 1);
    EXPECT_NE(problems[1].message.find("\"mlength 4x\" has \"x\" after the number"), std::string::npos)
        << problems[1].message;
    EXPECT_EQ(document.recordAtLine(problems[1].line), 2);
}

} // namespace
