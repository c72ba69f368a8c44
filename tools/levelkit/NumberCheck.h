#ifndef NUMBER_CHECK_H
#define NUMBER_CHECK_H

#include "LevelGrammar.h"

#include <string>

/// Whether a tag line's number reads as it is written. The loader's readers
/// take the longest number they can and ignore the rest, so "btime fast"
/// reads 0, "hlength 8O" reads 8 and "spawn 5" reads 5,0 without a word.
/// Blanks around a number are fine; the loader skips the leading ones and
/// the trailing ones change nothing.
class NumberCheck {
public:
    /// Empty when the line's value is exactly a number of the tag's kind
    /// (integer; real; "x,y" of two integers) that the loader reads as
    /// written; otherwise what is wrong and what the loader reads instead.
    /// The line must carry the tag. Text values are never a problem.
    static std::string problem(const LevelTag& tag, const std::string& line);
};

#endif
