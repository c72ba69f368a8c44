#ifndef TEST_PLAY_H
#define TEST_PLAY_H

#include "AuthorLine.h"
#include "CellGrid.h"
#include "ReplayFile.h"
#include "ScriptedInputSource.h"
#include "Session.h"
#include "Vector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// One level played by its author: from the keyboard in the session's
/// window (33 ms a frame, paced as the game, with sound), or headless from
/// the session's script, unpaced. The game reads the author's game keys
/// (A D F L Space Enter) exactly as a replay would feed them, so the
/// recording replays as it was played. Test-play keys (PlayKeyboard): P
/// pauses and resumes, N runs one frame while paused, F2 hides or shows the
/// author's line, Escape ends the play (the game never sees it).
///
/// An attempt starts with the level fresh, as a replay starts it, and the
/// level stands still until the first game key (or N): no idle frame runs,
/// so none needs leaving out. A restart (L, or a death) starts a fresh
/// attempt and a fresh recording; the game's own reload is followed by a
/// fresh start after its frame, so the attempt is exactly a replay's level.
namespace sf {
class Texture;
}

class TestPlay {
public:
    struct Options {
        /// The level file to play; with levelText, only the level's name.
        std::string levelPath;
        /// The level's text, played from memory (the editor's document as
        /// it stands) when not empty.
        std::string levelText;
        /// Place the player at start (grid cell) instead of the spawn, at
        /// the start and at every restart. Such a play proves nothing.
        bool startAtCell = false;
        ql::Vector start;
        /// Frame count, button countdowns, switched walls' state (F2 toggles).
        bool showAuthorLine = true;
        /// The level the proof names (the file the author saves); empty:
        /// levelPath.
        std::string proofLevel;
        /// Where the level's proof belongs; an abnormal end keeps the
        /// recording beside it. Empty: ProofFile::replayPathFor(proof level).
        std::string replayPath;
        /// Whether an abnormal end keeps the recording (beside replayPath).
        bool keepUnfinished = true;
        /// Called once, after the play's first frame has run and been
        /// recorded (the first game key or N): from then on an abnormal end
        /// has something to keep.
        std::function<void()> afterFirstFrame;
        /// Whether a windowed play installs StopSignal's handling; false
        /// when the caller has its own that sets StopSignal::received.
        bool catchSignals = true;
    };
    struct Result {
        /// The exit was reached in the last attempt.
        bool exitReached = false;
        /// Deaths since the last restart (each death restarts, so only one
        /// in the exit's own frame is counted).
        int deaths = 0;
        /// Exit reached with no death since the last restart, from the spawn.
        bool clean() const { return exitReached && deaths == 0 && fromSpawn; }
        /// The last attempt's recording up to its exit frame (the idle wait
        /// and Escape are never in it); names the level and its hash now.
        ReplayFile proof;
        /// The window closed or a signal (SIGINT, SIGTERM, SIGHUP) stopped the
        /// play before the exit (in the second after it, the play just ends).
        bool abnormalEnd = false;

        /// False when the play started at a cell: its proof cannot replay.
        bool fromSpawn = true;
        /// Restarts during the play (L and deaths).
        int restarts = 0;
        /// Frame of the last attempt (from 1) in which the exit was reached; -1 if not.
        int exitFrame = -1;
        /// After an abnormal end: where the recording was kept (empty when
        /// there was nothing to keep or no place took it).
        std::string keptPath;
        /// Why the play ended early (a closed window, a signal, a level that
        /// cannot be read) and where the recording went; empty otherwise.
        std::string message;
    };

    /// Frames run after the exit before the play ends: about a second.
    static constexpr int LINGER_FRAMES = 30;
    /// Frames a proof's limit allows past its last.
    static constexpr int LIMIT_MARGIN = 60;

    TestPlay(Session& session, Options options);
    ~TestPlay();
    TestPlay(const TestPlay&) = delete;
    TestPlay& operator=(const TestPlay&) = delete;

    /// Headless: called before each tick (from 1) to press and release the
    /// author's keys on the session's script. Unused with a window.
    void setBeforeTick(std::function<void(int tick)> hook) { beforeTick = std::move(hook); }
    /// Called after each still picture is shown (waiting for the first key,
    /// paused): the recorder's cells hold it with the author's line.
    void setAfterStill(std::function<void()> hook) { afterStill = std::move(hook); }
    /// Headless: ticks after which the play ends as on Escape (a script
    /// that never ends it). 100,000 unless set.
    void setTickLimit(int ticks) { tickLimit = ticks; }

    /// Blocks until Escape, a second after the exit, or an abnormal end.
    /// The session's overlay and input are as they were afterwards, and the
    /// level is cleared away (the Player and the Exit parked off screen).
    Result run();

private:
    void startAttempt();
    void runFrame(const std::vector<int>& keys);
    /// The overlay: keeps the world's picture, then draws the author's line.
    void overlay(ql::DisplayManager& display);
    void drawAuthorLine(ql::DisplayManager& display) const;
    /// Shows the last picture again (paused, waiting) with a fresh line.
    void showStill();
    void finishProof(Result& result) const;
    void endAbnormally(Result& result, const std::string& why);

    Session& session;
    Options options;
    std::function<void(int)> beforeTick;
    std::function<void()> afterStill;
    int tickLimit = 100000;

    /// The game's input: the author's game keys, fed as a replay feeds them.
    ql::ScriptedInputSource gameInput;
    std::vector<int> held;
    ReplayFile recording;
    uint64_t levelHash = 0;
    int attemptFrames = 0;
    bool waiting = true;
    bool paused = false;
    bool firstFrameAnnounced = false;
    bool lineShown = true;
    /// The world as the last frame (or still) drew it, line left out: a
    /// paused picture is that very picture, animation frames included.
    bool haveLast = false;
    ql::CellGrid lastPicture;
    std::unique_ptr<sf::Texture> lastFrame;
};

#endif
