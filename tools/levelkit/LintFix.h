#ifndef LINT_FIX_H
#define LINT_FIX_H

#include "LintProblem.h"

#include <string>
#include <vector>

/// What quillon-lint --fix mends in a level: the notes (a final line feed
/// after the last line, which the writing tools never write).
class LintFix {
public:
    /// True when the problems hold a note that fix mends.
    static bool needed(const std::vector<LintProblem>& problems);
    /// The bytes without the line end ("\n" or "\r\n") after the last line.
    static std::string withoutFinalLineEnd(const std::string& bytes);
};

#endif
