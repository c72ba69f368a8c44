// The record reference (docs/levels.md) against the grammar the loader reads: every
// kind of record has its row, with its tags in order and its end token, and
// the worked example loads clean.
#include "LevelDocument.h"
#include "LevelDocumentFile.h"
#include "LevelGrammar.h"
#include "RegularFile.h"
#include "Session.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string reference() {
    std::string bytes, reason;
    EXPECT_TRUE(RegularFile::read(std::string(QUILLON_SOURCE_DIR) + "/docs/levels.md", bytes, reason)) << reason;
    return bytes;
}

// The reference's row of a keyword: from "| `keyword` |" to the end of its line.
std::string rowOf(const std::string& text, const std::string& keyword) {
    const size_t start = text.find("\n| `" + keyword + "` |");
    if (start == std::string::npos) return "";
    return text.substr(start + 1, text.find('\n', start + 1) - start - 1);
}

TEST(LevelRecordReference, NamesEveryKindsTagsInOrderAndItsEndToken) {
    const std::string text = reference();
    for (const LevelRecordKind& kind : LevelGrammar::records()) {
        const std::string row = rowOf(text, kind.keyword);
        ASSERT_FALSE(row.empty()) << "no row for " << kind.keyword;
        // "movingp" says "as moving": its tags are those of the row it names.
        const std::string tagsRow =
            row.find("as `moving`") != std::string::npos ? rowOf(text, "moving") : row;
        size_t at = 0;
        for (const LevelTag& tag : kind.tags) {
            const size_t found = tagsRow.find(std::string("`") + tag.tag, at);
            EXPECT_NE(found, std::string::npos)
                << kind.keyword << ": " << tag.tag << " missing or out of order";
            if (found != std::string::npos) at = found;
        }
        EXPECT_NE(row.find(std::string("| `") + kind.endToken + "` |"), std::string::npos)
            << kind.keyword << ": end token " << kind.endToken;
    }
}

TEST(LevelRecordReference, TheExampleLoadsClean) {
    const std::string text = reference();
    const size_t intro = text.find("A door that a button opens");
    ASSERT_NE(intro, std::string::npos);
    const size_t open = text.find("```\n", intro) + 4;
    const std::string records = text.substr(open, text.find("\n```", open) - open);
    LevelDocument document = LevelDocument::empty();
    const LevelDocument example =
        LevelDocument::parse(std::string(24, '\n') + "eol\nspawn 5,18\nfin 70,18\n" + records);
    ASSERT_EQ(example.records.size(), 3u);
    for (const LevelRecord& record : example.records) EXPECT_TRUE(record.understood) << record.note;
    document.records = example.records;
    Session session;
    for (const LintProblem& problem : LevelDocumentFile::lint(document, session))
        ADD_FAILURE() << problem.toString();
}

} // namespace
