#include "LintMarks.h"

#include "Grid.h"

#include <climits>

namespace {

constexpr int SPAWN_LINE = ql::GRID_ROWS + 2;
constexpr int FIN_LINE = ql::GRID_ROWS + 3;

} // namespace

void LintMarks::linesOf(const LevelDocument& doc, int item, int& first, int& last) {
    if (item == Editor::SPAWN || item == Editor::EXIT) {
        first = last = item == Editor::SPAWN ? SPAWN_LINE : FIN_LINE;
        return;
    }
    first = doc.lineOfRecord(item);
    const int next = item + 1 < static_cast<int>(doc.records.size()) ? doc.lineOfRecord(item + 1) : 0;
    last = next > 0 ? next - 1 : INT_MAX;
}

int LintMarks::itemAtLine(const LevelDocument& document, int line) {
    const int record = document.recordAtLine(line);
    if (record >= 0) return record;
    if (line == SPAWN_LINE) return Editor::SPAWN;
    if (line == FIN_LINE) return Editor::EXIT;
    return Editor::NONE;
}

std::vector<LintMarks::Mark> LintMarks::of(const LevelDocument& document, const std::vector<LintProblem>& problems) {
    std::vector<Mark> marks;
    for (const LintProblem& problem : problems) {
        const int item = itemAtLine(document, problem.line);
        if (item == Editor::NONE) continue;
        bool known = false;
        for (Mark& mark : marks)
            if (mark.item == item) {
                // A problem outweighs a note.
                mark.note = mark.note && problem.note;
                known = true;
            }
        if (!known) marks.push_back({item, problem.note});
    }
    return marks;
}
