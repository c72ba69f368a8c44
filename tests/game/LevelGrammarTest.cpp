// The level grammar against the loader: every row of the table, read by its
// reader, as written and with each of its lines wrong. A reader that reads
// other tags than its row lists, or in another order, fails here.
#include "LevelGrammar.h"
#include "LevelFileFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

using levelfile::level;
using levelfile::LevelFileTest;
using levelfile::Messages;

std::string sampleValue(LevelTag::Kind kind) {
    switch (kind) {
    case LevelTag::INTEGER: return "1";
    case LevelTag::REAL: return "-1.5";
    case LevelTag::TEXT: return "some words";
    case LevelTag::VECTOR: break;
    }
    return "7,9";
}

// The record as the table describes it (a list one line long, as the
// integer before it says), with the line at index `wrong` (0 is the first
// body line; the body's length is the end line) carrying no tag.
std::string record(const LevelRecordKind& kind, size_t wrong = SIZE_MAX) {
    std::string text = std::string(kind.keyword) + "\n";
    for (size_t i = 0; i < kind.tags.size(); ++i)
        text +=
            (i == wrong ? "x" : std::string(kind.tags[i].tag) + " ") + sampleValue(kind.tags[i].kind) + "\n";
    text += wrong == kind.tags.size() ? "eox" : kind.endToken;
    return text;
}

TEST_F(LevelFileTest, EveryRowOfTheGrammarReadsItsRecordWithoutAWord) {
    for (const LevelRecordKind& kind : LevelGrammar::records()) {
        SCOPED_TRACE(kind.keyword);
        parser->levelObjects.clear();
        EXPECT_EQ(load(level(record(kind))), Messages{});
        EXPECT_EQ(parser->levelObjects.getCount(), 1);
    }
}

TEST_F(LevelFileTest, EveryLineOfEveryRecordWithoutItsTagLogsItsKindsMessage) {
    for (const LevelRecordKind& kind : LevelGrammar::records()) {
        for (size_t wrong = 0; wrong <= kind.tags.size(); ++wrong) {
            SCOPED_TRACE(std::string(kind.keyword) + " line " + std::to_string(wrong + 1));
            parser->levelObjects.clear();
            Messages expected{wrong < kind.tags.size() ? LevelGrammar::rejection(kind.tags[wrong].kind)
                                                       : LevelGrammar::NO_END_RECORD};
            // A list's length read as -1 reads no list: its line is taken for
            // the end line, and the end token for a keyword.
            if (wrong + 1 < kind.tags.size() && kind.tags[wrong + 1].isList())
                expected.insert(expected.end(), {LevelGrammar::NO_END_RECORD, LevelGrammar::UNKNOWN_LINE});
            EXPECT_EQ(load(level(record(kind, wrong))), expected);
            EXPECT_EQ(parser->levelObjects.getCount(), 1);
        }
    }
}

TEST(LevelGrammar, KeywordsEachHaveOneRow) {
    // A second row with the same keyword would never be read.
    std::set<std::string> keywords;
    for (const LevelRecordKind& kind : LevelGrammar::records()) {
        EXPECT_TRUE(keywords.insert(kind.keyword).second) << kind.keyword;
        EXPECT_EQ(LevelGrammar::find(kind.keyword), &kind) << kind.keyword;
        // A list is the last tag and follows the integer that gives its length.
        for (size_t i = 0; i < kind.tags.size(); ++i)
            if (kind.tags[i].isList()) {
                EXPECT_EQ(i + 1, kind.tags.size()) << kind.keyword;
                EXPECT_TRUE(i > 0 && kind.tags[i - 1].kind == LevelTag::INTEGER) << kind.keyword;
            }
    }
    EXPECT_EQ(LevelGrammar::find("moving "), nullptr);
    EXPECT_EQ(LevelGrammar::find(""), nullptr);
}

// What the tools ask of a kind names its own tags, of the kind of value the
// question needs: a slip in a descriptor fails here, not in the editor.
TEST(LevelGrammar, EveryKindsToolFieldsNameItsOwnTags) {
    auto tagKind = [](const LevelRecordKind& kind, const char* tag) {
        const LevelTag* found = tag ? kind.find(tag) : nullptr;
        return found ? static_cast<int>(found->kind) : -1;
    };
    for (const LevelRecordKind& kind : LevelGrammar::records()) {
        SCOPED_TRACE(kind.keyword);
        EXPECT_EQ(tagKind(kind, kind.positionTag()), LevelTag::VECTOR);
        for (const LevelTag& tag : kind.tags) {
            if (!tag.isList()) {
                EXPECT_STRNE(tag.initial, "") << tag.tag << " has no initial value";
            }
        }
        switch (kind.extent) {
        case LevelRecordKind::SPRITE:
            EXPECT_TRUE(kind.spriteName || kind.spriteOf) << "drawn as a sprite, but shows none";
            break;
        case LevelRecordKind::ROW:
        case LevelRecordKind::COLUMN: EXPECT_EQ(tagKind(kind, kind.sizeTag), LevelTag::INTEGER); break;
        case LevelRecordKind::CENTRED_TEXT: EXPECT_EQ(tagKind(kind, kind.sizeTag), LevelTag::TEXT); break;
        }
        if (*kind.amountTag) {
            const int amount = tagKind(kind, kind.amountTag);
            EXPECT_TRUE(amount == LevelTag::INTEGER || amount == LevelTag::REAL) << kind.amountTag;
        }
        if (kind.spriteChoice.tag) {
            EXPECT_EQ(tagKind(kind, kind.spriteChoice.tag), LevelTag::INTEGER);
            EXPECT_NE(kind.spriteOf, nullptr);
        }
        if (kind.has(LevelRecordKind::TRIGGERS)) {
            ASSERT_NE(kind.list(), nullptr);
            EXPECT_EQ(kind.list()->kind, LevelTag::VECTOR);
        }
        if (kind.has(LevelRecordKind::PATROLS)) {
            EXPECT_STRNE(kind.vectorTag(2), "");
        }
        if (kind.has(LevelRecordKind::LAUNCHES)) {
            EXPECT_EQ(tagKind(kind, kind.amountTag), LevelTag::REAL);
        }
    }
}

// The sequence's record readers, one per game kind, each reading its own record.
TEST_F(LevelFileTest, EachRecordReaderReadsOneRecordOfItsKindAndStopsPastItsEndLine) {
    using Reader = void (*)(LevelParser&, std::istream&);
    const std::pair<Reader, const char*> readers[] = {
        {[](LevelParser& p, std::istream& s) { p.readButton(s); }, "button"},
        {[](LevelParser& p, std::istream& s) { p.readSpike(s); }, "spike"},
        {[](LevelParser& p, std::istream& s) { p.readCube(s); }, "cube"},
        {[](LevelParser& p, std::istream& s) { p.readHorizontalWall(s); }, "horizontal"},
        {[](LevelParser& p, std::istream& s) { p.readVerticalWall(s); }, "vertical"},
        {[](LevelParser& p, std::istream& s) { p.readMovingWall(s); }, "moving"},
        {[](LevelParser& p, std::istream& s) { p.readMovingPlatform(s); }, "movingp"},
        {[](LevelParser& p, std::istream& s) { p.readSpring(s); }, "spring"},
        {[](LevelParser& p, std::istream& s) { p.readBelt(s); }, "belt"},
        {[](LevelParser& p, std::istream& s) { p.readGunEnemy(s); }, "gun"},
        {[](LevelParser& p, std::istream& s) { p.readDisplayWords(s); }, "words"},
        {[](LevelParser& p, std::istream& s) { p.readTwoWayEnemy(s); }, "twoway"},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.second);
        parser->levelObjects.clear();
        const std::string text = record(*LevelGrammar::find(reader.second));
        // Just past the keyword line, as the loader leaves it.
        std::istringstream stream(text.substr(text.find('\n') + 1) + "\nthe next line\n");
        reader.first(*parser, stream);
        ASSERT_EQ(parser->levelObjects.getCount(), 1);
        EXPECT_EQ(parser->levelObjects[0]->getType(), testsupport::recordObjectType(reader.second));
        std::string next;
        std::getline(stream, next);
        EXPECT_EQ(next, "the next line");
    }
}

ql::Object* buildNothing(RecordFields&) {
    return nullptr;
}

TEST(LevelGrammar, ARegisteredKindIsReadWhileItLivesAndAKnownKeywordIsRefused) {
    const size_t before = LevelGrammar::records().size();
    const LevelRecordKind* cube = LevelGrammar::find("cube");
    {
        LevelGrammar::Registration second(LevelRecordKind("cube", {}, "eoc", buildNothing));
        EXPECT_FALSE(second.registered());
        EXPECT_EQ(LevelGrammar::find("cube"), cube);
        LevelGrammar::Registration added(LevelRecordKind("lamp", {{"lpos", LevelTag::VECTOR}}, "eol", buildNothing));
        EXPECT_TRUE(added.registered());
        ASSERT_NE(LevelGrammar::find("lamp"), nullptr);
        EXPECT_EQ(&LevelGrammar::records().back(), LevelGrammar::find("lamp"));
        EXPECT_EQ(LevelGrammar::records().size(), before + 1);
    }
    EXPECT_EQ(LevelGrammar::find("lamp"), nullptr);
    EXPECT_EQ(LevelGrammar::records().size(), before);
    // The refused second "cube" took nothing with it.
    EXPECT_EQ(LevelGrammar::find("cube"), cube);
}

} // namespace
