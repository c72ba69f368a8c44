// Linked into the test binaries that load levels: before each case's reset,
// the level sequence (if the last case made one) releases its level, whose
// objects may have left the world's list (a spike taken away, a stomped
// walker) where the world's shutdown cannot see them.
#include "LevelParser.h"
#include "TestSupport.h"
#include "WorldManager.h"

namespace {

void releaseLevel() {
    const ql::ObjectArray& all = ql::WorldManager::getInstance().liveObjects();
    for (int i = 0; i < all.getCount(); ++i) {
        if (auto* parser = dynamic_cast<LevelParser*>(all[i])) {
            parser->clearWorld();
            return;
        }
    }
}

const bool registered = (testsupport::addResetStep(releaseLevel), true);

} // namespace
