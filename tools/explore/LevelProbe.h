#ifndef LEVEL_PROBE_H
#define LEVEL_PROBE_H

#include "KeyPlan.h"
#include "LevelIdea.h"
#include "Session.h"
#include "Vector.h"

#include <string>
#include <vector>

class ContactProbe;
namespace ql {
class Object;
}

/// One level played again and again in this process, headless: restart puts
/// it back exactly as a fresh start of the level (the game is deterministic,
/// so replaying the same keys reaches the same state), step runs one frame
/// with the given keys held. While it plays it watches what a run did: the
/// exit, deaths (any reload), and which of the level's required ideas were
/// used. One per process: the engine's managers are singletons.
class Button;

class LevelProbe {
public:
    struct Outcome {
        bool exited = false;
        bool died = false;
        /// Frames run (up to and including the exit or the death).
        int frames = 0;
        /// Requirements met, in LevelIdea order.
        std::vector<bool> met;
        /// The player's position after the last frame (before the exit parks it).
        ql::Vector position;
        bool won() const { return exited && !died; }
        bool over() const { return exited || died; }
    };

    LevelProbe(const std::string& levelPath, const LevelIdea& idea);
    ~LevelProbe();
    LevelProbe(const LevelProbe&) = delete;
    LevelProbe& operator=(const LevelProbe&) = delete;

    /// Problems found at the first start (a required button that is not in
    /// the level); empty when none.
    const std::vector<std::string>& problems() const { return startProblems; }

    /// The level as at its first frame: keys up, fresh objects, no history.
    void restart();
    /// Runs one frame holding mask (keys pressed and released as needed).
    void step(KeyPlan::Mask mask);
    /// Restarts and plays plan (then no key) until the exit, a death or limit frames.
    Outcome play(const KeyPlan& plan, int limit);

    bool exited() const { return outcome.exited; }
    bool died() const { return outcome.died; }
    bool over() const { return outcome.exited || outcome.died; }
    int frame() const { return outcome.frames; }
    const Outcome& current() const { return outcome; }
    bool allMet() const;
    /// Frames run since this probe was made, over every restart.
    long long totalFrames() const { return framesEver; }

private:
    bool fPushesACube(KeyPlan::Mask mask) const;
    void watchButtons();
    std::vector<ql::Object*> liveEnemies() const;

    Session session;
    LevelIdea idea;
    std::vector<std::vector<ContactProbe*>> probes;
    std::vector<std::string> startProblems;
    bool started = false;
    KeyPlan::Mask held = 0;
    int exitsBefore = 0;
    int reloadsBefore = 0;
    /// The level's buttons, found again only when the level's objects were
    /// made anew (a start, a death, an exit): watched on every frame.
    const std::vector<Button*>& levelButtons();
    std::vector<Button*> buttons;
    bool buttonsKnown = false;
    int buttonsReloads = 0;
    int buttonsExits = 0;
    Outcome outcome;
    long long framesEver = 0;
};

#endif
