/*
 * Tests how ProofFile stores replay proofs. It names a replay after its level file, writes a new
 * file, and replaces an existing one only when asked. It carries an old replay's comment lines
 * into a re-recording and never writes through a folder or symlink at the path. A failed write
 * leaves old files intact and nothing new behind, and unfinished recordings go to new side files.
 * Every test uses relative paths in the current folder and checks each save byte for byte against
 * ReplayFile::toText.
 */
#include "ProofFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Builds a parsed proof whose only run holds D for the given number of frames, so two proofs
// differ only in length; proof(10) ends with the run "10 D". A parse failure is reported in the
// calling test.
ReplayFile proof(int frames) {
    ReplayFile replay;
    EXPECT_TRUE(replay.parse("level Resources/levels/Mine.txt\nhash 1f\nlimit 99\n" + std::to_string(frames) +
                             " D\n"));
    return replay;
}

// Reads the file as raw bytes; a missing file gives an empty string because the stream fails at
// once.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sorted, so comparing with an expected list does not depend on directory iteration order; the
// tests use it to prove no temporary or leftover file stays in the folder.
std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ProofFile, NamesTheReplayAfterTheLevelFile) {
    // The level's folder is dropped, a ".txt" suffix becomes ".replay", and every result lands in
    // Resources/levels/replays; a name without ".txt" just gets ".replay" appended, and a bare
    // ".txt" name is kept whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Resources/levels/Alpha Level 1.txt", "Resources/levels/replays/Alpha Level 1.replay"},
        {"/home/me/levels/mine.txt", "Resources/levels/replays/mine.replay"},
        {"mine.txt", "Resources/levels/replays/mine.replay"},
        {"levels/no-suffix", "Resources/levels/replays/no-suffix.replay"},
        {"levels/.txt", "Resources/levels/replays/.txt.replay"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProofFile::replayPathFor(c.first), c.second) << c.first;
}

TEST(ProofFile, WritesANewReplayAndReplacesOneOnlyWhenAsked) {
    fs::create_directory("replays");
    std::string error;
    ASSERT_EQ(ProofFile::save("replays/mine.replay", proof(10), false, error), ProofFile::SAVED) << error;
    EXPECT_EQ(contents("replays/mine.replay"), proof(10).toText());

    // The third argument allows replacing: without it an existing file gives EXISTS and its
    // content stays that of proof(10).
    EXPECT_EQ(ProofFile::save("replays/mine.replay", proof(20), false, error), ProofFile::EXISTS);
    EXPECT_EQ(contents("replays/mine.replay"), proof(10).toText());

    ASSERT_EQ(ProofFile::save("replays/mine.replay", proof(20), true, error), ProofFile::SAVED) << error;
    EXPECT_EQ(contents("replays/mine.replay"), proof(20).toText());
    // Only the replay is left, so replacing leaves no temporary file beside it.
    EXPECT_EQ(folderEntries("replays"), std::vector<std::string>{"mine.replay"});
}

// Re-recording a level's proof used to drop its declarations, and the
// explorer then reported its declared traps and requirements as findings.
TEST(ProofFile, ARecordingOverAReplayKeepsItsWordsAndDeclarationsButNotHowItWasRecorded) {
    fs::create_directory("kept");
    {
        // The old file holds three declaration comments and the same recording note the new proof
        // carries; the expected list has that note once, after the kept lines.
        std::ofstream old("kept/mine.replay");
        old << "# Mine: jump the gap.\n# requires: button 10,13\n# trap-ok: 0,10 29,22\n"
               "# Recorded in a test-play.\nlevel Resources/levels/Mine.txt\nhash 1f\nlimit 99\n5 D\n";
    }
    ReplayFile recorded = proof(20);
    recorded.comments = {"# Recorded in a test-play."};
    std::string error;
    ASSERT_EQ(ProofFile::save("kept/mine.replay", recorded, true, error), ProofFile::SAVED) << error;
    ReplayFile saved;
    ASSERT_TRUE(saved.read("kept/mine.replay"));
    EXPECT_EQ(saved.comments, (std::vector<std::string>{"# Mine: jump the gap.", "# requires: button 10,13",
                                                        "# trap-ok: 0,10 29,22", "# Recorded in a test-play."}));
    // Twenty frames, not the old five: the runs come from the new recording only.
    EXPECT_EQ(saved.totalFrames(), 20);

    // Over something that is not a replay, the recording's own words only.
    { std::ofstream("kept/odd.replay") << "not a replay\n"; }
    // Text that does not parse as a replay gives nothing to keep, so the file is exactly the
    // recording's own text.
    ASSERT_EQ(ProofFile::save("kept/odd.replay", recorded, true, error), ProofFile::SAVED) << error;
    EXPECT_EQ(contents("kept/odd.replay"), recorded.toText());
}

TEST(ProofFile, LeavesAnythingAlreadyAtThePathAlone) {
    fs::create_directory("replays");
    fs::create_directory("replays/folder.replay");
    // A dangling link: the check below on "replays/nowhere" proves the save did not follow it and
    // create its target.
    fs::create_symlink("nowhere", "replays/dangling.replay");
    std::string error;
    for (const char* path : {"replays/folder.replay", "replays/dangling.replay"}) {
        EXPECT_EQ(ProofFile::save(path, proof(10), false, error), ProofFile::EXISTS) << path;
    }
    EXPECT_TRUE(fs::is_directory("replays/folder.replay"));
    EXPECT_TRUE(fs::is_symlink("replays/dangling.replay"));
    EXPECT_FALSE(fs::exists("replays/nowhere"));
}

TEST(ProofFile, AFailedWriteKeepsTheOldFileAndLeavesNoNewOne) {
    fs::create_directory("replays");
    std::string error;
    ASSERT_EQ(ProofFile::save("replays/old.replay", proof(10), false, error), ProofFile::SAVED);

    // Writes longer than a few bytes fail (the file size limit), as on a full disk.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    // SIGXFSZ would end the process by default when a write passes the size limit; ignored, the
    // write fails with an error instead, and ProofFile sees a failure.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = before;
    tiny.rlim_cur = 8;
    // Eight bytes is shorter than proof(20)'s text, so both saves fail partway through writing.
    setrlimit(RLIMIT_FSIZE, &tiny);
    const ProofFile::Saved replaced = ProofFile::save("replays/old.replay", proof(20), true, error);
    const ProofFile::Saved made = ProofFile::save("replays/new.replay", proof(20), false, error);
    // The limit and handler are restored before any check, so the file reads below are not cut
    // short.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(replaced, ProofFile::FAILED);
    EXPECT_EQ(made, ProofFile::FAILED);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(contents("replays/old.replay"), proof(10).toText());
    // Neither the replacement nor the new file left anything: the folder holds only the untouched
    // old replay.
    EXPECT_EQ(folderEntries("replays"), std::vector<std::string>{"old.replay"});

    // A missing parent folder fails, the error names the path, and the folder is not created.
    EXPECT_EQ(ProofFile::save("missing/x.replay", proof(20), false, error), ProofFile::FAILED);
    EXPECT_NE(error.find("missing/x.replay"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists("missing"));
}

TEST(ProofFile, KeepsUnfinishedRecordingsInNewFilesBesideTheReplay) {
    fs::create_directory("replays");
    std::string kept, error;
    // The first kept file is the replay path plus ".unfinished", the next gets ".2"; the replay
    // itself is never written.
    ASSERT_TRUE(ProofFile::keepUnfinished("replays/mine.replay", proof(1), kept, error)) << error;
    EXPECT_EQ(kept, "replays/mine.replay.unfinished");
    ASSERT_TRUE(ProofFile::keepUnfinished("replays/mine.replay", proof(2), kept, error)) << error;
    EXPECT_EQ(kept, "replays/mine.replay.unfinished.2");
    EXPECT_EQ(contents("replays/mine.replay.unfinished"), proof(1).toText());
    EXPECT_EQ(contents("replays/mine.replay.unfinished.2"), proof(2).toText());
    EXPECT_FALSE(fs::exists("replays/mine.replay"));

    // A folder that is gone: the temporary folder takes it.
    const std::string tmp = fs::current_path().string() + "/tmp";
    fs::create_directory(tmp);
    const char* before = std::getenv("TMPDIR");
    const std::string saved = before ? before : "";
    // TMPDIR points at a folder under the working folder, so the fallback file can be found and
    // read; it is restored before the ASSERT, which would return early and leave it changed.
    setenv("TMPDIR", tmp.c_str(), 1);
    const bool keptAside = ProofFile::keepUnfinished("gone/mine.replay", proof(3), kept, error);
    if (before)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_TRUE(keptAside) << error;
    // Only the prefix is fixed; the rest of the name is not checked.
    EXPECT_EQ(kept.rfind(tmp + "/mine.replay.unsaved-", 0), 0u) << kept;
    EXPECT_EQ(contents(kept), proof(3).toText());
}

} // namespace
