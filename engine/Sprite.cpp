#include "Sprite.h"

namespace ql {

Sprite::Sprite(int capacity) : frameCapacity(capacity > 0 ? capacity : 0) {}

void Sprite::storeFrame(const Frame& frame) {
    // Slots are made as frames arrive: a file may declare far more frames
    // than it holds, and the unused slots would only hold empty frames.
    if (frameCount < frameCapacity) {
        frames.push_back(frame);
        ++frameCount;
    }
}

Frame Sprite::getFrame(int index) const {
    return frameAt(index);
}

const Frame& Sprite::frameAt(int index) const {
    static const Frame none;
    if (index < 0 || index >= frameCount) return none;
    return frames[static_cast<size_t>(index)];
}

} // namespace ql
