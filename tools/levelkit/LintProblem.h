#ifndef LINT_PROBLEM_H
#define LINT_PROBLEM_H

#include <string>

/// One problem found in a file: printed "file:line: message". Line 1 stands
/// for the file as a whole when no line is to blame.
struct LintProblem {
    std::string file;
    int line;
    std::string message;
    /// A note: harmless as it stands and fixed by quillon-lint --fix; printed
    /// "file:line: note: message" and not counted as a problem.
    bool note = false;

    std::string toString() const {
        return file + ":" + std::to_string(line) + ": " + (note ? "note: " : "") + message;
    }
};

#endif
