#ifndef SESSION_H
#define SESSION_H

#include "CellGrid.h"
#include "OutcomeListener.h"
#include "ScriptedInputSource.h"

#include <string>

/// The real engine and game, run without a window: the log (flushing every
/// line), the world, input from a script and a cell grid recording every
/// drawn frame. Resources and levels are loaded as the game loads them.
/// Frames run through GameManager::frame, never sleeping: game time is the
/// frame counter alone. One session per process (the managers are singletons).
class Session {
public:
    enum Mode { HEADLESS, WINDOW };

    /// Starts the engine, headless or with the real window (the game's own
    /// start-up), and loads the start-up sprites and sounds. Input comes
    /// from the script until useKeyboard.
    explicit Session(Mode mode = HEADLESS);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Registers only this level path and starts it afresh: the level
    /// is loaded before the first frame, as when the game moves on to it.
    /// Loads the "jump" sound first unless it is loaded, as the title's Enter
    /// does when the game starts.
    void startLevel(const std::string& path);
    /// Registers all 24 levels, puts up the title Splash and queues a tap of
    /// Enter, delivered with the first frame's input: the first frame is the
    /// first frame of level 0, as in the game.
    void startGame();

    /// Runs one frame (input, step, move, delete, draw) into the picture.
    void frame();
    /// Frames run so far.
    int framesRun() const { return frames; }

    /// Records the world as it stands (a draw pass without a step, the
    /// frame's order: altitudes 0..4, world order, boxes meeting the view).
    void drawOnce();
    /// Loads a level file in place of the current one, without registering
    /// it, and records its first picture with drawOnce. The Player and the
    /// Exit are parked first, so a file that does not load shows neither.
    void previewLevel(const std::string& path);

    /// Reads the window's keyboard instead of the script (window only).
    void useKeyboard();

    ql::ScriptedInputSource& input() { return script; }
    const ql::CellGrid& picture() const { return grid; }
    const OutcomeListener& outcome() const { return *listener; }
    /// Forgets the exits, reloads and game over seen so far.
    void forgetOutcome() { listener->forget(); }

private:
    ql::ScriptedInputSource script;
    ql::CellGrid grid;
    OutcomeListener* listener = nullptr;
    int frames = 0;
};

#endif
