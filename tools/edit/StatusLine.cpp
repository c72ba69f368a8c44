/*
 * Builds the editor's status text. text joins a mode prefix, describe's account of the selection,
 * the cursor cell, and then either the editor's message or the lint problem under the cursor from
 * problemAtCursor. describe reads tag values through Editor::valueOf, in the order of the kind's
 * tags in LevelGrammar. problemAtCursor maps each problem's line back to its record using the
 * document's record start lines.
 */
#include "StatusLine.h"

#include "Grid.h"
#include "LevelGrammar.h"
#include "LintMarks.h"

#include <algorithm>
#include <climits>

namespace {

std::string cell(const ql::Vector& where) {
    return std::to_string(static_cast<int>(where.x)) + "," + std::to_string(static_cast<int>(where.y));
}

} // namespace

std::string StatusLine::describe(const Editor& editor) {
    const LevelDocument& doc = editor.document();
    const int selected = editor.selection();
    const size_t count = editor.selectedItems().size();
    // When several items are selected, only the count is shown, and the single selection index is
    // not looked at.
    if (count > 1) return std::to_string(count) + " selected";
    if (selected == Editor::SPAWN) return "spawn @" + cell(doc.spawn);
    if (selected == Editor::EXIT) return "exit @" + cell(doc.exit);
    // An index outside the records means no record is selected, so the file's state is reported
    // instead: first a missing body, then any records not understood.
    if (selected < 0 || selected >= static_cast<int>(doc.records.size())) {
        if (!doc.hasBody) return "line 25 is not \"eol\": the game loads nothing of this file";
        int unknown = 0;
        for (const LevelRecord& record : doc.records) unknown += record.understood ? 0 : 1;
        if (unknown) return std::to_string(unknown) + " not understood (PgDn finds them)";
        return "nothing selected (F3 palette, F1 help)";
    }
    const LevelRecord& record = doc.records[selected];
    if (!record.understood)
        return "not understood, kept as it is: " + (record.note.empty() ? record.keyword : record.note);
    const std::string position = Editor::positionTag(record.keyword);
    std::string text = record.keyword;
    const std::string* where = Editor::valueOf(record, position);
    if (where) text += " @" + *where;
    const LevelRecordKind* kind = LevelGrammar::find(record.keyword);
    for (const LevelTag& tag : kind->tags) {
        if (tag.tag == position) continue;
        if (tag.isList()) continue; // the count before it says how many
        const std::string* value = Editor::valueOf(record, tag.tag);
        // A tag missing from the record shows as "?", and an empty value shows as two quotes so
        // that it stays visible.
        text += std::string(" ") + tag.tag + " " + (value ? (value->empty() ? "\"\"" : *value) : "?");
    }
    return text;
}

std::string StatusLine::problemAtCursor(const Editor& editor, const std::vector<LintProblem>& problems) {
    if (problems.empty()) return "";
    const LevelDocument& doc = editor.document();
    const int x = editor.cursorX(), y = editor.cursorY();
    // From the problems to their records, not from every record to its
    // shape: of the records under the cursor the last in the file that has a
    // problem speaks, with its first one.
    const std::vector<int> starts = doc.recordLines();
    int speaker = -1;
    const std::string* said = nullptr;
    for (const LintProblem& problem : problems) {
        const int record = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), problem.line) - starts.begin()) - 1;
        // A record no later than the current speaker cannot replace it, so the last record in the
        // file wins, and a record's first problem stays its message.
        if (record <= speaker) continue;
        if (editor.boxOf(record).contains(x, y)) {
            speaker = record;
            said = &problem.message;
        }
    }
    if (said) return *said;
    // Then the spawn and the exit, which stand on lines of their own.
    for (int item : {Editor::SPAWN, Editor::EXIT}) {
        if (!editor.boxOf(item).contains(x, y)) continue;
        int first, last;
        LintMarks::linesOf(doc, item, first, last);
        for (const LintProblem& problem : problems)
            if (problem.line >= first && problem.line <= last) return problem.message;
    }
    return "";
}

std::string StatusLine::text(const Editor& editor, const std::vector<LintProblem>& problems) {
    std::string text = editor.modified() ? "*" : "";
    if (editor.mode() == Editor::PICKING) text += "PICK triggers (Tab ends): ";
    if (editor.mode() == Editor::TYPING) text += "TYPE (Enter ends): ";
    // The palette, the brush and the settings panel.
    if (editor.mode() == Editor::PALETTE) text += "PALETTE (Esc closes): ";
    if (editor.mode() == Editor::SETTINGS) text += "SETTINGS (Enter applies, Esc cancels): ";
    if (editor.mode() == Editor::EDITING && !editor.brush().empty())
        text += "brush " + editor.brush() + " (click places, Esc drops): ";
    text += describe(editor);
    text += " | " + std::to_string(editor.cursorX()) + "," + std::to_string(editor.cursorY());
    // A message from the last action takes the place of the lint problem.
    const std::string said = !editor.message().empty() ? editor.message() : problemAtCursor(editor, problems);
    if (!said.empty()) text += " | " + said;
    // Whole: the overlay wraps what does not fit on one row.
    return text;
}
