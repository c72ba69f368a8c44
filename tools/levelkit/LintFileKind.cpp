/*
 * Picks how a file is checked: first by folder names on its path, then by whether
 * LevelFormat::readHeader accepts its bytes, then by whether it looks like a sprite, and otherwise
 * as a level.
 */
#include "LintFileKind.h"

#include "LevelFormat.h"
#include "SpriteLint.h"

#include <sstream>

namespace {

bool hasFolder(const std::string& path, const std::string& folder) {
    size_t start = 0;
    // Only parts followed by a slash are compared, so the file name itself never matches:
    // "a/levels/x" matches "levels", while "levels" alone does not.
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
        if (path.compare(start, slash - start, folder) == 0 && slash - start == folder.size()) return true;
        start = slash + 1;
    }
    return false;
}

} // namespace

LintFileKind::Kind LintFileKind::of(const std::string& path, const std::string& bytes) {
    if (hasFolder(path, "levels")) return LEVEL;
    if (hasFolder(path, "sprites")) return SPRITE;
    std::istringstream stream(bytes);
    if (LevelFormat::readHeader(stream)) return LEVEL;
    if (SpriteLint::looksLikeSprite(bytes)) return SPRITE;
    return LEVEL;
}
