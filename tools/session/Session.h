#ifndef SESSION_H
#define SESSION_H

#include "CellGrid.h"
#include "OutcomeListener.h"
#include "ScriptedInputSource.h"

#include <functional>
#include <string>

namespace ql {
class DisplayManager;
}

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
    /// startLevel of a level's text held in memory, name standing for its file.
    void startLevelText(const std::string& name, const std::string& text);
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
    /// previewLevel of a level's text held in memory.
    void previewText(const std::string& text);

    /// Reads the window's keyboard instead of the script (window only).
    void useKeyboard();
    /// Reads the script again (the start's choice).
    void useScript();
    /// Whether useKeyboard holds.
    bool keyboardInUse() const { return keyboard; }
    /// Whether the session was started with the window (it may still have
    /// none when no window system answered).
    bool windowed() const { return mode == WINDOW; }

    /// Draws over every frame, after the world's draw pass and before the
    /// display shows it (empty: nothing, the default). The overlay draws
    /// through the display like the world, so its cells are recorded in
    /// picture() on top of the world's (headless tests read an editor's
    /// screen there); with no overlay nothing drawn or recorded changes.
    void setOverlay(std::function<void(ql::DisplayManager&)> draw);
    const std::function<void(ql::DisplayManager&)>& getOverlay() const { return overlay; }
    /// Shows the world as it stands, overlay included, with no input and no
    /// step, and without advancing any sprite's animation: a paused or
    /// waiting frame that leaves the game exactly as it was. Recorded in
    /// picture() as well. Not counted in framesRun.
    void showStill();

    /// Whether frames are recorded into picture() (on from the start). A
    /// play whose picture nobody reads (the explorer, the soak, a replay
    /// printing no picture) turns it off and runs faster; the game plays the
    /// same either way, and picture() keeps what it held.
    void setRecording(bool on);
    bool recording() const;

    ql::ScriptedInputSource& input() { return script; }
    const ql::CellGrid& picture() const { return grid; }
    const OutcomeListener& outcome() const { return *listener; }
    /// Forgets the exits, reloads and game over seen so far.
    void forgetOutcome() { listener->forget(); }

private:
    static void loadJumpSoundOnce();

    ql::ScriptedInputSource script;
    ql::CellGrid grid;
    OutcomeListener* listener = nullptr;
    int frames = 0;
    Mode mode;
    bool keyboard = false;
    std::function<void(ql::DisplayManager&)> overlay;
};

#endif
