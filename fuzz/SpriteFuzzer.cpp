// libFuzzer target: the sprite file reader on any bytes, then every frame it
// stored drawn (into a cell grid) through an object, as the game draws it.
#include "FuzzWorkspace.h"

#include "CellGrid.h"
#include "DisplayManager.h"
#include "Object.h"
#include "ResourceManager.h"
#include "Sprite.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzworkspace::enter(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzworkspace::writeInput(data, size);
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    if (resources.loadSprite(path, "fuzz") == 0) {
        ql::Sprite* sprite = resources.getSprite("fuzz");
        if (!sprite) __builtin_trap();
        ql::CellGrid grid;
        ql::DisplayManager::getInstance().setRecorder(&grid);
        {
            ql::Object probe;
            probe.setSprite(sprite);
            probe.setSpriteSlowdown(1);
            probe.setPosition(ql::Vector(1, 1));
            // One more draw than frames, so the animation wraps once.
            for (int i = 0; i <= sprite->getFrameCount(); ++i) probe.draw();
            probe.setSpriteCentered(true);
            probe.draw();
        }
        ql::DisplayManager::getInstance().setRecorder(nullptr);
    }
    // Forget every sprite, so the table never fills and each input starts alike.
    resources.shutDown();
    return 0;
}
