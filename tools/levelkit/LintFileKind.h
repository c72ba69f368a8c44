#ifndef LINT_FILE_KIND_H
#define LINT_FILE_KIND_H

#include <string>

/// Whether quillon-lint checks a file as a level or as a sprite, decided as
/// the game would meet the file, first by where it lies, then by what it
/// holds:
///  1. a folder named "levels" on its path: a level (the game's levels lie
///     under Resources/levels/); a folder named "sprites": a sprite;
///  2. line 25 is "eol", as the level loader wants it: a level, whatever the
///     free-text header above it holds (its first line may read "frames");
///  3. a first line that is a "frames" tag, as the sprite reader wants it: a sprite;
///  4. anything else: a level, so the check names the missing "eol".
class LintFileKind {
public:
    enum Kind { LEVEL, SPRITE };
    static Kind of(const std::string& path, const std::string& bytes);
};

#endif
