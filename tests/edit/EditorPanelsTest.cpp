// The palette of kinds and the brush it leaves, the settings panel whose
// typed values are checked as the loader reads them, and the lint's
// problems marked on the map.
#include "Color.h"
#include "EditorFixture.h"
#include "EditorOverlay.h"
#include "EditorPalette.h"
#include "LevelDocumentFile.h"
#include "LevelGrammar.h"
#include "LintMarks.h"
#include "SettingsPanel.h"

#include <cstdlib>
#include <memory>

namespace {

using E = EditAction;

LevelRecord record(const std::string& keyword,
                   const std::vector<std::pair<std::string, std::string>>& values) {
    LevelRecord made = LevelRecord::make(keyword);
    for (const auto& value : values) made.set(value.first, value.second);
    return made;
}

LevelDocument levelWith(const std::vector<LevelRecord>& records) {
    LevelDocument document = LevelDocument::empty();
    document.records = records;
    return document;
}

const std::string& valueIn(const Editor& editor, int index, const std::string& tag) {
    static const std::string missing = "(missing)";
    const std::string* value = Editor::valueOf(editor.document().records.at(index), tag);
    return value ? *value : missing;
}

ql::Object* noBuild(RecordFields&) {
    return nullptr;
}

TEST(EditorPalette, ListsEveryRegisteredKindThenTheSpawnAndTheExit) {
    std::vector<std::string> expected;
    for (const LevelRecordKind& kind : LevelGrammar::records()) expected.push_back(kind.keyword);
    {
        // A kind registered later appears, letter and all, with no word in the palette.
        LevelGrammar::Registration lamp(
            LevelRecordKind("lamp", {{"lpos", LevelTag::VECTOR, "40,12"}}, "eolamp", noBuild)
                .placedWith('L'));
        ASSERT_TRUE(lamp.registered());
        const std::vector<EditorPalette::Entry> entries = EditorPalette::entries();
        std::vector<std::string> listed;
        for (const EditorPalette::Entry& entry : entries) listed.push_back(entry.what);
        std::vector<std::string> withLamp = expected;
        withLamp.insert(withLamp.end(), {"lamp", "spawn", "exit"});
        EXPECT_EQ(listed, withLamp);
        const EditorPalette::Entry& added = entries[entries.size() - 3];
        EXPECT_EQ(added.letter, 'L');
        EXPECT_EQ(added.name, "lamp");
    }
    const std::vector<EditorPalette::Entry> entries = EditorPalette::entries();
    ASSERT_EQ(entries.size(), expected.size() + 2);
    // Each entry is where a click finds it, and nothing is found beside the box.
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        EXPECT_EQ(EditorPalette::entryAt(EditorPalette::LEFT, EditorPalette::rowOf(i)), i);
        EXPECT_EQ(
            EditorPalette::entryAt(EditorPalette::LEFT + EditorPalette::WIDTH - 1, EditorPalette::rowOf(i)),
            i);
        EXPECT_EQ(EditorPalette::entryAt(EditorPalette::LEFT - 1, EditorPalette::rowOf(i)), -1);
    }
    EXPECT_EQ(EditorPalette::entryAt(EditorPalette::LEFT, EditorPalette::TOP), -1);
    EXPECT_EQ(
        EditorPalette::entryAt(EditorPalette::LEFT, EditorPalette::rowOf(static_cast<int>(entries.size()))),
        -1);
}

TEST_F(EditorFixture, APickedBrushPlacesItsKindAtEachClickUntilEscape) {
    Editor editor(LevelDocument::empty());
    const std::vector<EditorPalette::Entry> entries = EditorPalette::entries();
    int horizontal = 0;
    while (entries[horizontal].what != "horizontal") ++horizontal;

    // Keys: F3, arrows to the entry, Enter.
    apply(editor, {act(E::PALETTE), act(E::PALETTE_MOVE, horizontal), act(E::PALETTE_PICK)});
    EXPECT_EQ(editor.mode(), Editor::EDITING);
    EXPECT_EQ(editor.brush(), "horizontal");
    // Each click one wall and one undo step; a drag after it moves nothing.
    apply(editor, {act(E::PRESS, 10, 20)});
    EXPECT_FALSE(editor.apply(act(E::DRAG, 15, 20)));
    EXPECT_FALSE(editor.apply(act(E::RELEASE, 15, 20)));
    apply(editor, {act(E::PRESS, 30, 21)});
    ASSERT_EQ(editor.document().records.size(), 2u);
    EXPECT_EQ(valueIn(editor, 0, "hpos"), "10,20");
    EXPECT_EQ(valueIn(editor, 1, "hpos"), "30,21");
    apply(editor, {act(E::UNDO)});
    EXPECT_EQ(editor.document().records.size(), 1u);
    EXPECT_EQ(editor.brush(), "horizontal");

    // Escape drops the brush, the selection stays; a click then selects.
    apply(editor, {act(E::DESELECT)});
    EXPECT_EQ(editor.brush(), "");
    EXPECT_EQ(editor.selection(), 0);
    apply(editor, {act(E::PRESS, 40, 5)});
    EXPECT_EQ(editor.document().records.size(), 1u);
    EXPECT_EQ(editor.selection(), Editor::NONE);

    // A click on the open palette's entry picks it; the spawn is a brush too.
    const int spawn = static_cast<int>(entries.size()) - 2;
    apply(editor, {act(E::PALETTE), act(E::PRESS, EditorPalette::LEFT + 4, EditorPalette::rowOf(spawn))});
    EXPECT_EQ(editor.brush(), "spawn");
    editor.apply(act(E::RELEASE, EditorPalette::LEFT + 4, EditorPalette::rowOf(spawn)));
    apply(editor, {act(E::PRESS, 7, 9)});
    EXPECT_EQ(editor.document().spawn, ql::Vector(7, 9));
    // A click beside the open palette closes it and acts as usual.
    apply(editor, {act(E::PALETTE), act(E::PRESS, 60, 22)});
    EXPECT_EQ(editor.mode(), Editor::EDITING);
    EXPECT_EQ(editor.document().spawn, ql::Vector(60, 22));

    EXPECT_FALSE(editor.apply(act(E::BRUSH, 0, 0, "lamp")));
    EXPECT_EQ(editor.message(), "no such record: lamp");
    EXPECT_FALSE(editor.apply(act(E::PALETTE_PICK)));
    EXPECT_EQ(editor.brush(), "spawn");
}

// One value typed for a record of a kind: written as the file has it, or
// refused with the reason.
struct Typed {
    const char* keyword;
    const char* tag;
    const char* value;
    const char* written; ///< nullptr: refused
    const char* why;     ///< part of the refusal
};

TEST_F(EditorFixture, TypedSettingsAreWrittenOnlyAsTheLoaderReadsThem) {
    const Typed cases[] = {
        {"horizontal", "hlength", "12", "12", ""},
        {"horizontal", "hlength", "+007", "7", ""},
        {"horizontal", "hlength", "12abc", nullptr, "not a whole number (the game would read 12)"},
        {"horizontal", "hlength", "0", nullptr, "a length is at least one cell"},
        {"horizontal", "hlength", "2147483648", nullptr, "past the file's whole numbers"},
        {"horizontal", "hlength", "", nullptr, "not a whole number"},
        {"horizontal", "hpos", "3,-4", "3,-4", ""},
        {"horizontal", "hpos", "3", nullptr, "not a cell"},
        {"horizontal", "hpos", "3, 4", nullptr, "not a cell"},
        {"button", "btime", "-1", "-1", ""},
        {"spring", "sinten", "-2.5", "-2.5", ""},
        {"spring", "sinten", ".5", ".5", ""},
        {"spring", "sinten", "1e", nullptr, "not a decimal number"},
        {"spring", "sinten", "nan", nullptr, "not a decimal number"},
        {"spring", "sinten", "1e39", nullptr, "too large"},
        {"spike", "sdir", "2", "2", ""},
        {"spike", "sdir", "3", nullptr, "no such direction: 0 up, 1 left, 2 right"},
        {"gun", "gdir", "0", nullptr, "the game would draw no sprite for this gun"},
        {"gun", "gdir", "-1", "-1", ""},
        {"words", "Wwords", "Jump, then run", "Jump, then run", ""},
        {"words", "Wwords", "tab\there", nullptr, "printable"},
    };
    for (const Typed& typed : cases) {
        SCOPED_TRACE(std::string(typed.keyword) + " " + typed.tag + " \"" + typed.value + "\"");
        Editor editor(levelWith({LevelRecord::make(typed.keyword)}));
        apply(editor, {act(E::SELECT_NEXT, 1)});
        const std::string before = editor.document().text();
        const bool applied =
            editor.apply(act(E::SET_VALUE, 0, 0, std::string(typed.tag) + " " + typed.value));
        EXPECT_EQ(editor.mode(), Editor::EDITING);
        if (!typed.written) {
            EXPECT_FALSE(applied);
            EXPECT_NE(editor.message().find(typed.why), std::string::npos) << editor.message();
            EXPECT_EQ(editor.document().text(), before);
            EXPECT_FALSE(editor.canUndo());
            continue;
        }
        ASSERT_TRUE(applied) << editor.message();
        const LevelRecord& changed = editor.document().records[0];
        EXPECT_EQ(valueIn(editor, 0, typed.tag), typed.written);
        // The loader's reading of what was written is what was typed.
        const LevelTag& tag = *changed.kind()->find(typed.tag);
        if (tag.kind == LevelTag::INTEGER) {
            EXPECT_EQ(changed.integer(typed.tag), std::atoi(typed.value));
        }
        if (tag.kind == LevelTag::REAL) {
            EXPECT_EQ(changed.real(typed.tag), std::strtof(typed.value, nullptr));
        }
        apply(editor, {act(E::UNDO)});
        EXPECT_EQ(editor.document().text(), before);
    }
}

TEST_F(EditorFixture, TheSettingsPanelIsTypedFieldByFieldAndAppliedInOneStep) {
    // A button that opens the moving wall at 40,18.
    LevelRecord button = record("button", {{"bpos", "20,21"}});
    button.setList("btrigs", "ptrig", {"40,18"});
    Editor editor(levelWith({record("moving", {{"mpos", "40,18"}}), button}));

    // A right-click selects the wall and opens its fields (no list, no count).
    apply(editor, {act(E::RIGHT_PRESS, 40, 19)});
    EXPECT_EQ(editor.mode(), Editor::SETTINGS);
    EXPECT_EQ(editor.selection(), 0);
    std::vector<std::string> tags;
    for (const Editor::Field& field : editor.fields()) tags.push_back(field.tag);
    EXPECT_EQ(tags, (std::vector<std::string>{"mlength", "minvis", "mtriggers", "mpos"}));

    // The first character replaces the field; Backspace then takes one.
    apply(editor, {act(E::TYPE, 0, 0, "7"), act(E::TYPE, 0, 0, "3"), act(E::ERASE)});
    EXPECT_EQ(editor.fields()[0].text, "7");
    // Up from the first field is the last; a click picks a field too.
    apply(editor, {act(E::FIELD, -1), act(E::TYPE, 0, 0, "30,10"),
                   act(E::PRESS, SettingsPanel::LEFT + 3, SettingsPanel::rowOf(1)), act(E::TYPE, 0, 0, "1")});
    EXPECT_EQ(editor.fieldChoice(), 1);
    // The pointer moving with the button down changes nothing and says nothing.
    EXPECT_FALSE(editor.apply(act(E::DRAG, SettingsPanel::LEFT + 4, SettingsPanel::rowOf(1))));
    EXPECT_EQ(editor.message(), "");
    EXPECT_EQ(editor.mode(), Editor::SETTINGS);
    // Nothing is written until Enter; then all of it, in one undo step.
    EXPECT_EQ(valueIn(editor, 0, "mlength"), "4");
    apply(editor, {act(E::APPLY)});
    EXPECT_EQ(editor.mode(), Editor::EDITING);
    EXPECT_EQ(valueIn(editor, 0, "mlength"), "7");
    EXPECT_EQ(valueIn(editor, 0, "minvis"), "1");
    EXPECT_EQ(valueIn(editor, 0, "mpos"), "30,10");
    // The button switches the wall where it now stands.
    EXPECT_EQ(editor.document().records[1].values("ptrig"), std::vector<std::string>{"30,10"});
    apply(editor, {act(E::UNDO)});
    EXPECT_EQ(valueIn(editor, 0, "mlength"), "4");
    EXPECT_EQ(editor.document().records[1].values("ptrig"), std::vector<std::string>{"40,18"});

    // A refused field keeps the panel open on it and writes nothing; Escape cancels.
    const std::string before = editor.document().text();
    apply(editor, {act(E::SETTINGS), act(E::FIELD, 1), act(E::FIELD, 1), act(E::TYPE, 0, 0, "x")});
    EXPECT_FALSE(editor.apply(act(E::APPLY)));
    EXPECT_EQ(editor.mode(), Editor::SETTINGS);
    EXPECT_EQ(editor.fieldChoice(), 2);
    EXPECT_EQ(editor.message(), "mtriggers \"x\" not written: not a whole number (the game would read 0)");
    EXPECT_FALSE(editor.apply(act(E::UNDO)));
    apply(editor, {act(E::DESELECT)});
    EXPECT_EQ(editor.mode(), Editor::EDITING);
    EXPECT_EQ(editor.document().text(), before);

    // The spawn has its cell; a right-click on nothing shows the palette.
    apply(editor, {act(E::RIGHT_PRESS, static_cast<int>(editor.document().spawn.x),
                       static_cast<int>(editor.document().spawn.y))});
    ASSERT_EQ(editor.fields().size(), 1u);
    EXPECT_EQ(editor.fields()[0].tag, "spawn");
    apply(editor, {act(E::TYPE, 0, 0, "9,9"), act(E::APPLY)});
    EXPECT_EQ(editor.document().spawn, ql::Vector(9, 9));
    apply(editor, {act(E::RIGHT_PRESS, 70, 2)});
    EXPECT_EQ(editor.mode(), Editor::PALETTE);
}

// The marks drawn over a level: the problem's record in red, a record the
// lint has only a note on in yellow, a clean one as the game draws it.
TEST_F(EditorFixture, LintProblemsAreMarkedAtTheirRecordsCells) {
    // A moving wall no button names (a problem), a spike pointing nowhere
    // (it draws nothing), and a clean floor.
    const LevelDocument document = levelWith({record("moving", {{"mpos", "50,10"}, {"mlength", "3"}}),
                                              record("spike", {{"spos", "20,5"}, {"sdir", "7"}}),
                                              record("horizontal", {{"hpos", "0,22"}, {"hlength", "30"}})});
    Editor editor(document);
    const std::vector<LintProblem> problems = LevelDocumentFile::lint(document, session, "marks.txt");
    std::vector<int> marked;
    for (const LintMarks::Mark& mark : LintMarks::of(document, problems)) marked.push_back(mark.item);
    ASSERT_EQ(marked, (std::vector<int>{0, 1}));

    auto drawn = [&](const std::vector<LintProblem>& shown) {
        load(document);
        const std::vector<LintMarks::Mark> marks = LintMarks::of(document, shown);
        session.setOverlay([&](ql::DisplayManager&) { EditorOverlay::drawLintMarks(editor, marks); });
        session.showStill();
        session.setOverlay(nullptr);
    };
    drawn(problems);
    const ql::CellGrid& picture = session.picture();
    for (int row = 10; row < 13; ++row) {
        EXPECT_EQ(picture.charAt(50, row), '#');
        EXPECT_EQ(picture.colorAt(50, row), EditorOverlay::PROBLEM);
    }
    EXPECT_EQ(picture.charAt(20, 5), '!');
    EXPECT_EQ(picture.colorAt(20, 5), EditorOverlay::PROBLEM);
    EXPECT_EQ(picture.charAt(0, 22), '#');
    EXPECT_EQ(picture.colorAt(0, 22), ql::WHITE);
    // Below the marked wall nothing is drawn.
    EXPECT_EQ(picture.charAt(50, 13), ' ');

    // A note alone marks in yellow; the whole file's problems and the
    // header's mark nothing; the spawn's line marks the spawn.
    const int floorLine = document.lineOfRecord(2);
    EXPECT_TRUE(LintMarks::of(document, {{"f", 1, "whole file"}, {"f", 3, "header"}}).empty());
    const std::vector<LintMarks::Mark> spawn = LintMarks::of(document, {{"f", ql::GRID_ROWS + 2, "spawn"}});
    ASSERT_EQ(spawn.size(), 1u);
    EXPECT_EQ(spawn[0].item, Editor::SPAWN);
    // Records of several lines (a button's list) are counted as the text writes them.
    LevelRecord button = record("button", {});
    button.setList("btrigs", "ptrig", {"1,1", "2,2", "3,3"});
    const LevelDocument lists = levelWith({button, LevelRecord::make("cube"), button});
    const std::vector<int> starts = lists.recordLines();
    ASSERT_EQ(starts.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(starts[i], lists.lineOfRecord(i));
    EXPECT_EQ(LintMarks::itemAtLine(starts, starts[1] - 1), 0);
    EXPECT_EQ(LintMarks::itemAtLine(starts, starts[2]), 2);

    drawn({{"f", floorLine + 1, "a note", true}});
    EXPECT_EQ(session.picture().colorAt(29, 22), EditorOverlay::NOTE);
    EXPECT_EQ(session.picture().colorAt(50, 10), ql::BLUE);
    drawn({{"f", floorLine, "a note", true}, {"f", floorLine, "a problem"}});
    EXPECT_EQ(session.picture().colorAt(29, 22), EditorOverlay::PROBLEM);
}

} // namespace
