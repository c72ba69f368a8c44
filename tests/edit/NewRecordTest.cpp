// What the editor places for each registered kind: a record of its
// initial values that the loader builds, quietly, into one object the
// player can see, showing the sprite its descriptor tells the tools of.
#include "EditorFixture.h"
#include "LevelGrammar.h"
#include "PictureText.h"
#include "RecordShape.h"
#include "Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST_F(EditorFixture, EveryKindsNewRecordLoadsAsOneVisibleObject) {
    const LevelDocument empty = LevelDocument::empty();
    load(empty);
    const std::vector<std::string> without = PictureText::rows(session.picture());
    for (const LevelRecordKind& kind : LevelGrammar::records()) {
        SCOPED_TRACE(kind.keyword);
        LevelDocument document = empty;
        document.records.push_back(LevelRecord::make(kind.keyword));
        const std::vector<ql::Object*> built = load(document);
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0]->getPosition(), document.records[0].position());
        // The editor's selection box is the sprite the descriptor names.
        const ql::Sprite* sprite = built[0]->getSprite();
        EXPECT_EQ(sprite ? sprite->getName() : "", RecordShape::spriteName(document.records[0]));
        // Something shows where nothing did.
        EXPECT_NE(PictureText::rows(session.picture()), without);
    }
    const std::vector<std::string> complaints = {
        LevelGrammar::UNKNOWN_LINE, LevelGrammar::NO_END_RECORD, LevelGrammar::rejection(LevelTag::INTEGER),
        LevelGrammar::rejection(LevelTag::REAL), LevelGrammar::rejection(LevelTag::VECTOR)};
    for (const std::string& line : testsupport::logMessages())
        for (const std::string& complaint : complaints)
            EXPECT_EQ(line.find(complaint), std::string::npos) << line;
}

} // namespace
