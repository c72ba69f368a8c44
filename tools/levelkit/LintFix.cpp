/*
 * Tells whether any problem is a note, and removes the single line end after a file's last line.
 */
#include "LintFix.h"

bool LintFix::needed(const std::vector<LintProblem>& problems) {
    for (const LintProblem& problem : problems)
        if (problem.note) return true;
    return false;
}

std::string LintFix::withoutFinalLineEnd(const std::string& bytes) {
    if (bytes.empty() || bytes.back() != '\n') return bytes;
    // "\r\n" is removed as a pair: "a\r\n" becomes "a", and "a\n" becomes "a" too.
    const size_t end = bytes.size() >= 2 && bytes[bytes.size() - 2] == '\r' ? 2 : 1;
    return bytes.substr(0, bytes.size() - end);
}
