/*
 * Judges the start-up sprite manifest in two ways: as sprites held by the resource manager, or as
 * paths that are readable regular files. Both tests go through everySprite, so a failure is
 * counted and worded the same way. The message names at most three sprite paths.
 */
#include "SpriteCheck.h"

#include "RegularFile.h"
#include "ResourceManager.h"
#include "StartupResources.h"

#include <functional>

namespace {

// Names the first few sprites that fail the test, and why it matters.
bool everySprite(const std::function<bool(const StartupResources::Entry&)>& ok, std::string& message) {
    std::string missing;
    int count = 0;
    for (const StartupResources::Entry& sprite : StartupResources::SPRITES) {
        if (ok(sprite)) continue;
        if (count++ < 3) missing += std::string(missing.empty() ? "" : ", ") + sprite.path;
    }
    // The message is set only on failure, so a passing check leaves it untouched.
    if (count == 0) return true;
    if (count > 3) missing += " and " + std::to_string(count - 3) + " more";
    message = "cannot load " + std::to_string(count) + " of the " +
              std::to_string(StartupResources::SPRITE_COUNT) + " sprites (" + missing +
              "): run from the repository root, the game's working directory";
    return false;
}

} // namespace

bool SpriteCheck::allLoaded(std::string& message) {
    const ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    return everySprite(
        [&resources](const StartupResources::Entry& sprite) {
            // A sprite counts as loaded when the manager returns a non-null sprite for its
            // manifest name.
            return resources.getSprite(sprite.name) != nullptr;
        },
        message);
}

bool SpriteCheck::filesPresent(std::string& message) {
    return everySprite(
        [](const StartupResources::Entry& sprite) {
            std::string reason;
            // The reason is dropped; the summary names only the path and the likely cause.
            return RegularFile::check(sprite.path, reason);
        },
        message);
}
