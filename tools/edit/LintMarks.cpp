/*
 * Maps lint problems, which name lines of the document's text, to items on the map. Record lines
 * come from the document, while spawn and fin use two fixed lines after the grid rows. of sorts
 * the record start lines once, finds each problem's item with itemAtLine, and merges the problems
 * of one item into a single mark.
 */
#include "LintMarks.h"

#include "Grid.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

// The text lines of spawn and fin, taken two and three lines past the grid rows.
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
    // The last record has no next record, so its lines run to INT_MAX.
    last = next > 0 ? next - 1 : INT_MAX;
}

int LintMarks::itemAtLine(const std::vector<int>& recordLines, int line) {
    // The last record starting at or before the line; none before the first.
    const auto after = std::upper_bound(recordLines.begin(), recordLines.end(), line);
    if (after != recordLines.begin()) return static_cast<int>(after - recordLines.begin()) - 1;
    // Reached only for a line before the first record.
    if (line == SPAWN_LINE) return Editor::SPAWN;
    if (line == FIN_LINE) return Editor::EXIT;
    return Editor::NONE;
}

std::vector<LintMarks::Mark> LintMarks::of(const LevelDocument& document,
                                           const std::vector<LintProblem>& problems) {
    std::vector<Mark> marks;
    if (problems.empty()) return marks;
    // Counted once: a large level's problems are each found in a binary search.
    const std::vector<int> recordLines = document.recordLines();
    // Maps each item to its mark's index in marks, so later problems update that mark.
    std::map<int, size_t> known; // item -> its mark
    for (const LintProblem& problem : problems) {
        const int item = itemAtLine(recordLines, problem.line);
        if (item == Editor::NONE) continue;
        const auto found = known.find(item);
        if (found == known.end()) {
            known[item] = marks.size();
            marks.push_back({item, problem.note});
        } else {
            // A problem outweighs a note.
            marks[found->second].note = marks[found->second].note && problem.note;
        }
    }
    return marks;
}
