#ifndef SPRITE_LINT_H
#define SPRITE_LINT_H

#include "LintProblem.h"

#include <string>
#include <vector>

/// Checks a sprite file the way the resource manager reads it: the four
/// header lines (frames, width, height, color), every row the declared
/// width, an "end" line after each frame, as many frames as declared, and
/// the 3-wide, 1-high sprite whose closing "eof" line is read as a row (the
/// loader then logs "NO END TOKEN").
class SpriteLint {
public:
    static std::vector<LintProblem> check(const std::string& path, const std::string& bytes);
    /// True when the bytes look like a sprite file (first line a "frames" tag).
    static bool looksLikeSprite(const std::string& bytes);
};

#endif
