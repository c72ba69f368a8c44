#ifndef OUTCOME_LISTENER_H
#define OUTCOME_LISTENER_H

#include "Object.h"

/// Watches a game being played and remembers what happened: exits reached
/// ("next"), reloads ("reload": deaths and restarts) and the game-over
/// picture ("first"). It lives in the world to hear broadcasts, but is a
/// GHOST with no sprite, parked outside the world, so it never collides and
/// is never drawn. Frames are counted from 1: frame N is the N-th frame run.
class OutcomeListener : public ql::Object {
public:
    OutcomeListener();

    int eventHandler(const ql::Event* event) override;
    /// Forgets everything seen, so that one session can play one replay
    /// after another.
    void forget();

    /// Number of "next" events seen.
    int exitCount = 0;
    /// Frame of the first "next", -1 while none.
    int firstExitFrame = -1;
    /// Number of "reload" events seen.
    int reloadCount = 0;
    /// Frame of the first "first" (game-over picture up), -1 while none.
    int gameOverFrame = -1;

private:
    /// The frame being run, counted from 1.
    static int currentFrame();
};

#endif
