/*
 * Tests ql::isReadableFile against each kind of path in Kind, and checks that ResourceManager's
 * sprite and sound loaders reject non-regular paths just as they reject missing ones. make builds
 * a path of the requested kind in the current directory and returns its name. Each KindCase row is
 * turned into one test, named after the row. The loader tests start a headless engine and arm an
 * alarm first.
 */
#include "FileCheck.h"
#include "ResourceManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kinds of path a data file name may turn out to be. Each test makes the
// ones it needs in its own working directory.
enum class Kind { REGULAR, MISSING, DIRECTORY, FIFO, LINK_TO_REGULAR, LINK_TO_DIRECTORY };

// Links point at a sibling named name + ".target", so the link itself is the path under test; text
// goes only into regular files and link targets, and MISSING creates nothing.
std::string make(Kind kind, const std::string& name, const std::string& text = "") {
    switch (kind) {
    case Kind::REGULAR: testsupport::writeFile(name, text); break;
    case Kind::MISSING: break;
    case Kind::DIRECTORY: std::filesystem::create_directory(name); break;
    // EXPECT rather than ASSERT because gtest's ASSERT macros need a void function; a failed
    // mkfifo would leave this row testing a missing path.
    case Kind::FIFO: EXPECT_EQ(mkfifo(name.c_str(), 0600), 0); break;
    case Kind::LINK_TO_REGULAR:
        testsupport::writeFile(name + ".target", text);
        std::filesystem::create_symlink(name + ".target", name);
        break;
    case Kind::LINK_TO_DIRECTORY:
        std::filesystem::create_directory(name + ".target");
        std::filesystem::create_symlink(name + ".target", name);
        break;
    }
    return name;
}

struct KindCase {
    const char* name;
    Kind kind;
    // The result expected of isReadableFile; the ResourcePath rows all set it false and never read
    // it.
    bool readable;
};

// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadableFile : public ::testing::TestWithParam<KindCase> {};

TEST_P(ReadableFile, OnlyRegularFilesAndLinksToThemAreReadable) {
    EXPECT_EQ(ql::isReadableFile(make(GetParam().kind, "path")), GetParam().readable);
}

// The generator turns each row's name into the test suffix, as in
// Kinds/ReadableFile.OnlyRegularFilesAndLinksToThemAreReadable/Fifo.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadableFile,
    ::testing::Values(KindCase{"Regular", Kind::REGULAR, true}, KindCase{"Missing", Kind::MISSING, false},
                      KindCase{"Directory", Kind::DIRECTORY, false}, KindCase{"Fifo", Kind::FIFO, false},
                      KindCase{"LinkToRegular", Kind::LINK_TO_REGULAR, true},
                      KindCase{"LinkToDirectory", Kind::LINK_TO_DIRECTORY, false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(ReadableFile, AFileWithoutReadPermissionIsNotReadable) {
    // Root is not held back by permission bits, so this test would prove nothing when run as root.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    make(Kind::REGULAR, "locked", "frames 1\n");
    // Mode 0 clears every permission bit, owner's included.
    chmod("locked", 0);
    EXPECT_FALSE(ql::isReadableFile("locked"));
}

// A sprite or sound path that is not a regular file fails exactly as a missing
// one: -1, nothing registered, nothing logged. Before the check a FIFO blocked
// the open and a directory hung the sound decoder; the alarm turns such a hang
// into a failed test.
class ResourcePath : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override {
        testsupport::startHeadless();
        alarm(20);
    }
    // Cancels the pending alarm so it cannot fire during a later test.
    void TearDown() override { alarm(0); }
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
};

TEST_P(ResourcePath, ASpriteThatIsNotARegularFileFailsLikeAMissingOne) {
    const std::string path = make(GetParam().kind, "sprite.txt");
    // -1 is the failure return; a zero count and a null lookup show that nothing was registered
    // under "s".
    EXPECT_EQ(resources.loadSprite(path, "s"), -1);
    EXPECT_EQ(resources.getSpriteCount(), 0);
    EXPECT_EQ(resources.getSprite("s"), nullptr);
    EXPECT_EQ(testsupport::logMessages(), std::vector<std::string>{});
}

TEST_P(ResourcePath, ASoundThatIsNotARegularFileFailsLikeAMissingOne) {
    const std::string path = make(GetParam().kind, "sound.wav");
    EXPECT_EQ(resources.loadSound(path, "s"), -1);
    EXPECT_EQ(resources.getSoundCount(), 0);
    EXPECT_EQ(resources.getSound("s"), nullptr);
    EXPECT_EQ(testsupport::logMessages(), std::vector<std::string>{});
}

// Only kinds that isReadableFile rejects are used; the link to a regular file is tested separately
// below, with real sprite text.
INSTANTIATE_TEST_SUITE_P(Kinds, ResourcePath,
                         ::testing::Values(KindCase{"Missing", Kind::MISSING, false},
                                           KindCase{"Directory", Kind::DIRECTORY, false},
                                           KindCase{"Fifo", Kind::FIFO, false},
                                           KindCase{"LinkToDirectory", Kind::LINK_TO_DIRECTORY, false}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ResourcePath, ASpriteThroughALinkStillLoads) {
    testsupport::startHeadless();
    // The target holds a complete one-frame sprite, so the load through the link succeeds and
    // returns 0 rather than -1.
    make(Kind::LINK_TO_REGULAR, "dot.txt", "frames 1\nwidth 1\nheight 1\ncolor red\na\nend\n");
    EXPECT_EQ(ql::ResourceManager::getInstance().loadSprite("dot.txt", "dot"), 0);
    EXPECT_NE(ql::ResourceManager::getInstance().getSprite("dot"), nullptr);
}

} // namespace
