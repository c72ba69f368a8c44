#ifndef PROGRESS_RECORDER_H
#define PROGRESS_RECORDER_H

#include "Object.h"

class ProgressStore;

/// Watches the level sequence and tells the store what the player did: each
/// level started, and at each exit the deaths since the level was entered
/// and the frames since its last (re)start. A restart with the L key is not
/// a death; several deaths in one frame (a pile of spikes) count as one.
///
/// An invisible GHOST in no one's way, parked out of the world. Only the game
/// makes one (main): a replay or a tool has none, so it saves nothing.
class ProgressRecorder : public ql::Object {
public:
    /// The store must outlive this object.
    explicit ProgressRecorder(ProgressStore& store);

    /// "ql::step": notices a level started (Enter, continue, the level
    /// select). "next": a finish. "reload": a death, unless the L key's
    /// release raised it. Reports nothing as handled.
    int eventHandler(const ql::Event* event) override;

private:
    void enter(int level, int frame);

    ProgressStore& store;
    /// The level being played as this object last saw it; -1 none.
    int levelInPlay = -1;
    int deaths = 0;
    /// The frame of the level's start or last restart.
    int attemptStart = 0;
    /// The frame of the last death counted (-1: none), so a pile of deaths
    /// in one frame counts once and the L key can take its reload back.
    int deathFrame = -1;
};

#endif
