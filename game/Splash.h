#ifndef QL_SPLASH_H
#define QL_SPLASH_H

#include "Object.h"

namespace ql {

/// The full-screen picture shown when no level is played: the title (sprite
/// "splash") at start-up and, after an EventGameOver, the game-over picture
/// (sprite "gameOver") at the same place. Allocated on the heap; it deletes
/// itself when Enter is pressed, after asking the LevelParser for the next
/// level. A missing sprite leaves it invisible but still answering Enter.
class Splash : public Object {
public:
    /// Centres the title picture on the 80 × 24 grid (halves truncated).
    Splash();

    /// Enter (58, any action): loads "jump", calls nextLevel and deletes this
    /// object; every keyboard event counts as handled. "first": turns to the
    /// game-over picture.
    int eventHandler(const Event* event) override;
};

} // namespace ql

#endif
