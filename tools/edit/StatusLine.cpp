#include "StatusLine.h"

#include "Grid.h"
#include "LevelGrammar.h"

namespace {

std::string cell(const ql::Vector& where) {
    return std::to_string(static_cast<int>(where.x)) + "," + std::to_string(static_cast<int>(where.y));
}

// The line of text() that holds an item: spawn and fin follow the header and "eol".
bool blames(const Editor& editor, int item, int line) {
    if (item == Editor::SPAWN) return line == ql::GRID_ROWS + 2;
    if (item == Editor::EXIT) return line == ql::GRID_ROWS + 3;
    return editor.document().recordAtLine(line) == item;
}

} // namespace

std::string StatusLine::describe(const Editor& editor) {
    const LevelDocument& doc = editor.document();
    const int selected = editor.selection();
    if (selected == Editor::SPAWN) return "spawn @" + cell(doc.spawn);
    if (selected == Editor::EXIT) return "exit @" + cell(doc.exit);
    if (selected < 0 || selected >= static_cast<int>(doc.records.size())) {
        if (!doc.hasBody) return "line 25 is not \"eol\": the game loads nothing of this file";
        int unknown = 0;
        for (const LevelRecord& record : doc.records) unknown += record.understood ? 0 : 1;
        if (unknown) return std::to_string(unknown) + " not understood (PgDn finds them)";
        return "nothing selected";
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
        text += std::string(" ") + tag.tag + " " + (value ? (value->empty() ? "\"\"" : *value) : "?");
    }
    return text;
}

std::string StatusLine::problemAtCursor(const Editor& editor, const std::vector<LintProblem>& problems) {
    for (int item : editor.itemsAt(editor.cursorX(), editor.cursorY()))
        for (const LintProblem& problem : problems)
            if (blames(editor, item, problem.line)) return problem.message;
    return "";
}

std::string StatusLine::text(const Editor& editor, const std::vector<LintProblem>& problems) {
    std::string text = editor.modified() ? "*" : "";
    if (editor.mode() == Editor::PICKING) text += "PICK triggers (Tab ends): ";
    if (editor.mode() == Editor::TYPING) text += "TYPE (Enter ends): ";
    text += describe(editor);
    text += " | " + std::to_string(editor.cursorX()) + "," + std::to_string(editor.cursorY());
    const std::string said = !editor.message().empty() ? editor.message() : problemAtCursor(editor, problems);
    if (!said.empty()) text += " | " + said;
    if (text.size() > static_cast<size_t>(ql::GRID_COLUMNS)) text.resize(ql::GRID_COLUMNS);
    return text;
}
