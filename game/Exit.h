#ifndef EXIT_H
#define EXIT_H

#include "Object.h"

/// The goal of every level (sprite "exit", SOLID, altitude 1, type "Exit").
/// Only the LevelParser owns one; it parks it at (-10, -10) between levels.
/// Any collision with the Player, whichever of the two moves, broadcasts
/// "next".
class Exit : public ql::Object {
public:
    /// Without the sprite "exit": logs a warning, keeps the 1 × 1 box and
    /// works unseen.
    Exit();

    int eventHandler(const ql::Event* event) override;
};

#endif
