/*
 * Tests ProofDeclarations, which parses a replay proof, lists its "# requires:" and "# trap-ok:"
 * comment lines that come before the runs, and edits only those lines by index. text() gives back
 * every other byte unchanged. Each test parses first, then calls change, remove or add, and
 * compares text() with the original string patched by hand. Refused edits, failed saves and failed
 * loads must leave the text, or the file on disk, as it was.
 */
#include "ProofDeclarations.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

// A proof as authors write them: words, declarations between other
// comments, a blank line, the runs (and a comment after them, not the proof's).
const std::string PROOF = "# Walk right, then jump the pit.\n"
                          "# requires: key F\n"
                          "# The pit below the ledge: a way down, never back up.\n"
                          "# trap-ok: 10,5 20,12\n"
                          "\n"
                          "# Recorded in a test-play.\n"
                          "level Resources/levels/Mine.txt\n"
                          "hash 1f\n"
                          "limit 99\n"
                          "40 D\n"
                          "# requires: stomp (after the runs: not a declaration)\n"
                          "2 D Space\n";

// Read in binary so that line ends compare byte for byte with text().
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The proof with one line replaced (or removed, with an empty line).
std::string withLine(const std::string& old, const std::string& now) {
    // The newline is replaced together with the line, so an empty replacement removes the line
    // outright instead of leaving a blank one.
    std::string text = PROOF;
    const size_t at = text.find(old + "\n");
    text.replace(at, old.size() + 1, now.empty() ? "" : now + "\n");
    return text;
}

TEST(ProofDeclarations, EditsOnlyTheDeclarationsLinesAndKeepsEveryOther) {
    ProofDeclarations proof;
    std::string error;
    ASSERT_TRUE(proof.parse(PROOF, error)) << error;
    EXPECT_EQ(proof.list(), (std::vector<std::string>{"requires: key F", "trap-ok: 10,5 20,12"}));
    EXPECT_EQ(proof.text(), PROOF);

    // Index 1 is the second declaration, the trap-ok line. The expected text shows that the
    // surrounding spaces are trimmed and the words after the corners are kept.
    ASSERT_TRUE(proof.change(1, " trap-ok: 10,5 22,12 the pit, wider ", error)) << error;
    EXPECT_EQ(proof.text(), withLine("# trap-ok: 10,5 20,12", "# trap-ok: 10,5 22,12 the pit, wider"));

    ASSERT_TRUE(proof.remove(0, error)) << error;
    std::string expected = withLine("# trap-ok: 10,5 20,12", "# trap-ok: 10,5 22,12 the pit, wider");
    // 18 is the length of "# requires: key F" plus its newline, so only that line goes.
    expected.erase(expected.find("# requires: key F\n"), 18);
    EXPECT_EQ(proof.text(), expected);

    // A new one goes below the last declaration.
    ASSERT_TRUE(proof.add("requires: button 10,21", error)) << error;
    // Adding 6, the length of "wider\n", puts the insertion just after the changed trap-ok line,
    // which is now the last declaration.
    expected.insert(expected.find("wider\n") + 6, "# requires: button 10,21\n");
    EXPECT_EQ(proof.text(), expected);
    EXPECT_EQ(proof.list(),
              (std::vector<std::string>{"trap-ok: 10,5 22,12 the pit, wider", "requires: button 10,21"}));
}

// The text has no final newline, and it has one comment before the level line.
TEST(ProofDeclarations, AProofWithoutDeclarationsGetsItsFirstAboveTheLevelLine) {
    const std::string plain = "# Recorded in a test-play.\nlevel x.txt\nhash 1\nlimit 9\n9 D";
    ProofDeclarations proof;
    std::string error;
    ASSERT_TRUE(proof.parse(plain, error)) << error;
    EXPECT_TRUE(proof.list().empty());
    // As the expected text shows, trapOk writes the corner 10,5 first although it is passed
    // second, and it trims the words.
    ASSERT_TRUE(proof.add(ProofDeclarations::trapOk(20, 12, 10, 5, "  the pit "), error)) << error;
    // The file's missing last line end stays missing.
    EXPECT_EQ(proof.text(), "# Recorded in a test-play.\n# trap-ok: 10,5 20,12 the pit\nlevel x.txt\nhash 1\n"
                            "limit 9\n9 D");
}

TEST(ProofDeclarations, RefusesWhatTheExplorerWouldNotReadAndChangesNothing) {
    const struct {
        const char* what;
        std::string declaration;
        const char* problem; // part of the reason
    } cases[] = {
        {"a trap with no words of its own", "trap-ok: 1,1 2,2", "says not which trap"},
        {"a trap with one corner", "trap-ok: 1,1 the pit", "expected \"trap-ok:"},
        {"another key", "requires: key A", "only \"key F\""},
        {"a button with no place", "requires: button", "expected \"button X,Y\""},
        {"an unknown requirement", "requires: luck", "unknown requirement"},
        {"words after a requirement", "requires: spring twice", "unexpected \"twice\""},
        {"no tag", "the pit", "starts \"requires:\" or \"trap-ok:\""},
    };
    // Each case parses a fresh copy, so one refused edit cannot leave state behind for the next.
    for (const auto& c : cases) {
        ProofDeclarations proof;
        std::string error;
        ASSERT_TRUE(proof.parse(PROOF, error));
        EXPECT_FALSE(proof.add(c.declaration, error)) << c.what;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.what << ": " << error;
        // The same declaration is refused when it replaces an existing one, not only when it is
        // added.
        EXPECT_FALSE(proof.change(0, c.declaration, error)) << c.what;
        EXPECT_EQ(proof.text(), PROOF) << c.what;
    }
    ProofDeclarations proof;
    std::string error;
    ASSERT_TRUE(proof.parse(PROOF, error));
    // PROOF has two declarations. Index 2 is past them, and the message counts from 1.
    EXPECT_FALSE(proof.remove(2, error));
    EXPECT_EQ(error, "no declaration 3");
    EXPECT_FALSE(proof.change(5, "requires: spring", error));
    EXPECT_EQ(proof.text(), PROOF);
    // A text of comments only, with no level line or runs, is not a proof.
    EXPECT_FALSE(proof.parse("# words only\n", error));
}

TEST(ProofDeclarations, IsWrittenWholeOrNotAtAll) {
    ProofDeclarations proof;
    std::string error;
    // writeFile's result is used as the path to load.
    ASSERT_TRUE(proof.load(testsupport::writeFile("Mine.replay", PROOF), error)) << error;
    ASSERT_TRUE(proof.add("requires: belt", error));
    ASSERT_TRUE(proof.save("Mine.replay", error)) << error;
    // The saved file matches text() exactly, including the added declaration.
    EXPECT_EQ(contents("Mine.replay"), proof.text());

    // A folder where the file should be: the save fails and leaves it as it is.
    ASSERT_EQ(mkdir("Folder.replay", 0700), 0);
    // The path is a directory, so the save must fail and report why.
    EXPECT_FALSE(proof.save("Folder.replay", error));
    EXPECT_FALSE(error.empty());
    // The directory is still there, so nothing was written over it.
    struct stat info;
    ASSERT_EQ(stat("Folder.replay", &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // A failed load names the missing file in its reason.
    EXPECT_FALSE(proof.load("Missing.replay", error));
    EXPECT_NE(error.find("Missing.replay"), std::string::npos) << error;
}

} // namespace
