#ifndef QL_GAME_MANAGER_H
#define QL_GAME_MANAGER_H

#include "FrameClock.h"
#include "FramePacer.h"
#include "Manager.h"
#include "Settings.h"
#include "StartResult.h"

#include <functional>

namespace ql {

class CellGrid;
class InputSource;

/// Brings the engine up and runs the fixed-rate frame loop.
class GameManager : public Manager {
public:
    /// The one game manager, made on first use and destroyed at exit.
    static GameManager& getInstance();

    /// Starts the log (writing "I STARTED"), display, world and input
    /// managers in that order, whatever each returns. Always 0.
    int startUp() override;
    /// Start-up for a game of its own: takes the settings (configure), then
    /// starts the log, display, world and input managers as startUp does.
    /// Ok when the game can run; failed, with the reason (also in the log,
    /// when one is open), for settings out of range, a font that cannot be
    /// loaded or a window that cannot open; nothing is left started then.
    StartResult startUp(const Settings& settings);
    /// Takes settings for the next start-up, headless or not, without
    /// starting anything: the display's title, font and sizes, the log's
    /// path, the data folder and the frame time. Refused, with nothing
    /// changed, when a value is out of range or a window is open.
    StartResult configure(const Settings& settings);
    /// The settings last taken (the engine's defaults until then).
    const Settings& getSettings() const { return settings; }
    /// Stops the log, input, display and world managers and sets gameOver.
    void shutDown() override;
    /// The engine without a window, for tests and tools: starts the log
    /// (every line flushed; nothing written yet), the world sized from the
    /// display's grid, input from source (not owned) and, when recorder is
    /// given, every drawn frame recorded there. A world started before is shut
    /// down first, so a process can start afresh as often as it likes; frame
    /// numbers start again at 0. Always 0.
    int startUpHeadless(InputSource& source, CellGrid* recorder = nullptr);

    /// Runs frames, each paced to the frame time (FRAME_TIME unless set), until gameOver is set or a
    /// stop signal (StopSignal) has arrived at the end of one; a signal then
    /// sets gameOver. Returns at once when either holds already.
    void run();

    /// One frame without pacing: input, step, move pass, deletion pass, draw
    /// pass, present. Tests and tools call it directly, as often as they like.
    void frame();

    /// The frame's draw pass alone: altitudes 0..4, each in world order, every
    /// object whose box meets the view. Tools use it to picture a level.
    void drawPass();

    /// Called in every frame after the draw pass and before the frame is
    /// presented (empty: nothing, the default). Tools draw over the game
    /// there; the game itself never sets it.
    void setAfterDraw(std::function<void()> hook) { afterDraw = std::move(hook); }

    /// True ends run after the frame in progress (drawn, shown and paced).
    void setGameOver(bool value) { gameOver = value; }
    /// Whether run ends after this frame.
    bool getGameOver() const { return gameOver; }
    /// Number of the next frame (the payload of its step event).
    int getStepCount() const { return stepCount; }
    /// Sets the number the next frame's step event carries (tools resuming a replay).
    void setStepCount(int value) { stepCount = value; }

    /// Paces with this clock instead of the system's (not owned; null restores it).
    void setClock(FrameClock* clock);
    /// The pacing arithmetic, to read its frame carry.
    const FramePacer& getPacer() const { return pacer; }

private:
    GameManager();
    // The steps both start-ups share: the log first, the world and input last.
    void startLog();
    void startWorldAndInput();

    void movePass();

    bool gameOver = false;
    int stepCount = 0;
    SystemFrameClock systemClock;
    FrameClock* clock;
    FramePacer pacer;
    Settings settings;
    std::function<void()> afterDraw;
};

} // namespace ql

#endif
