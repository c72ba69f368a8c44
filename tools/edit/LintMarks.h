#ifndef LINT_MARKS_H
#define LINT_MARKS_H

#include "Editor.h"
#include "LintProblem.h"

#include <vector>

/// The lint's problems found on the map: which item (a record, the spawn,
/// the exit) each one is blamed on, by the lines of the document's text it
/// names. A problem of the file as a whole, or of the header, marks nothing.
class LintMarks {
public:
    struct Mark {
        int item;  ///< a record index, Editor::SPAWN or Editor::EXIT
        bool note; ///< only notes blame it (harmless as it stands)
    };

    /// One mark per item blamed, in the order of the items' first problem.
    static std::vector<Mark> of(const LevelDocument& document, const std::vector<LintProblem>& problems);
    /// The item whose lines hold this line of the document's text, given
    /// its records' first lines (LevelDocument::recordLines); NONE for the
    /// header and "eol".
    static int itemAtLine(const std::vector<int>& recordLines, int line);
    /// The lines of the text that are an item's, [first, last]: spawn and
    /// fin follow the header and "eol"; a record's run from its keyword line
    /// to the next record's.
    static void linesOf(const LevelDocument& document, int item, int& first, int& last);
};

#endif
