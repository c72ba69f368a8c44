#ifndef STATUS_LINE_H
#define STATUS_LINE_H

#include "Editor.h"
#include "LintProblem.h"

#include <string>
#include <vector>

/// The editor's one line of state (at most 80 characters): the mode, the
/// selection's keyword and settings (or why it is not understood), the
/// cursor's cell, then the last action's message or the lint problem of
/// what stands under the cursor. A "*" first marks unsaved changes.
class StatusLine {
public:
    static std::string text(const Editor& editor, const std::vector<LintProblem>& problems);
    /// The selection described alone: "button @30,21 btime 60 ptrig 1".
    static std::string describe(const Editor& editor);
    /// The first problem blamed on a line of what stands at the cursor;
    /// empty when there is none.
    static std::string problemAtCursor(const Editor& editor, const std::vector<LintProblem>& problems);
};

#endif
