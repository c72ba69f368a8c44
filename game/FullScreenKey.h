#ifndef FULL_SCREEN_KEY_H
#define FULL_SCREEN_KEY_H

#include "Object.h"

/// F11 switches the game's window to the whole screen and back (the picture
/// scaled to fit, black bars beside it). Only the game makes one (main):
/// replays and tools never see the key.
///
/// An invisible GHOST in no one's way, parked out of the world.
class FullScreenKey : public ql::Object {
public:
    FullScreenKey();
    /// "ql::keyboard": F11 pressed switches; reports nothing as handled.
    int eventHandler(const ql::Event* event) override;
};

#endif
