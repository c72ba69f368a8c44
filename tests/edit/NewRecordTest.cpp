// What the editor places for each registered kind: a record of its
// initial values that the loader builds, quietly, into one object the
// player can see, showing the sprite its descriptor tells the tools of.
#include "EditorFixture.h"
#include "LevelGrammar.h"
#include "PictureText.h"
#include "RecordShape.h"
#include "Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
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

namespace {

// The amount a new record starts with (a belt's strength, a button's time,
// a wall's length) is one the shipped levels use: within the range of the
// magnitudes their records of the kind hold. A new belt at 0.5 carried the
// player several cells a frame where the levels use 0.04 to 0.3.
TEST(NewRecord, EveryKindsStartingAmountIsInTheRangeTheShippedLevelsUse) {
    std::map<std::string, std::vector<double>> used; // tag: magnitudes seen
    for (const auto& entry : std::filesystem::directory_iterator(QUILLON_SOURCE_DIR "/Resources/levels")) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream file(entry.path());
        std::string tag;
        double value;
        for (std::string line; std::getline(file, line);) {
            std::istringstream words(line);
            if (words >> tag >> value && words.eof()) used[tag].push_back(std::fabs(value));
        }
    }
    int checked = 0;
    for (const LevelRecordKind& kind : LevelGrammar::records()) {
        if (!*kind.amountTag) continue;
        const auto seen = used.find(kind.amountTag);
        if (seen == used.end()) continue;
        SCOPED_TRACE(std::string(kind.keyword) + " " + kind.amountTag);
        const LevelRecord made = LevelRecord::make(kind.keyword);
        const std::string* text = made.value(kind.amountTag);
        ASSERT_NE(text, nullptr);
        const double initial = std::fabs(std::stod(*text));
        EXPECT_GE(initial, *std::min_element(seen->second.begin(), seen->second.end()));
        EXPECT_LE(initial, *std::max_element(seen->second.begin(), seen->second.end()));
        ++checked;
    }
    // Belts, springs, buttons, walls and platforms are all in the shipped levels.
    EXPECT_GE(checked, 6);
}

} // namespace
