/*
 * Runs one test-play of a level. run hashes the level, installs its own overlay and the scripted
 * gameInput, then loops over ticks. On each tick it reads the test-play keyboard (the window, or
 * the session's script) and either runs a game frame or shows the last picture again. Each frame
 * it runs feeds keys as ReplayRunner does and is appended to recording. A reload inside a frame
 * starts a fresh attempt and a fresh recording, while reaching the exit freezes the proof and lets
 * LINGER_FRAMES unrecorded frames run. Afterwards the input source and overlay are restored and
 * the level is cleared.
 */
#include "TestPlay.h"

#include "Color.h"
#include "DisplayManager.h"
#include "InputManager.h"
#include "LevelHash.h"
#include "LevelParser.h"
#include "OverlayText.h"
#include "PlayKeyboard.h"
#include "ProofFile.h"
#include "RealTimePacing.h"
#include "StopSignal.h"
#include "WindowInputSource.h"

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <memory>

TestPlay::TestPlay(Session& session, Options options) : session(session), options(std::move(options)) {
    // Uses this->options because the parameter has already been moved from.
    lineShown = this->options.showAuthorLine;
}

TestPlay::~TestPlay() = default;

void TestPlay::startAttempt() {
    if (options.levelText.empty())
        session.startLevel(options.levelPath);
    else
        session.startLevelText(options.levelPath, options.levelText);
    Player& player = LevelParser::getInstance().player;
    // The player is placed again at every attempt, restarts included, and its motion is reset so
    // no speed carries over.
    if (options.startAtCell) {
        player.setPosition(options.start);
        player.resetMotion();
    }
    // The attempt's first frame presses whatever is down then, as a
    // replay's first frame does.
    gameInput.reset();
    // Clearing held together with gameInput means the first frame presses every key that is down
    // at that moment. waiting keeps the level still until a game key arrives, and haveLast makes
    // showStill ask the session for a picture until the overlay has stored one.
    held.clear();
    recording.runs.clear();
    attemptFrames = 0;
    waiting = true;
    haveLast = false;
}

void TestPlay::runFrame(const std::vector<int>& keys) {
    // Releases first, then presses: ReplayRunner's order.
    for (int key : held)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) gameInput.releaseKey(key);
    for (int key : keys)
        if (std::find(held.begin(), held.end(), key) == held.end()) gameInput.pressKey(key);
    held = keys;
    waiting = false;
    ++attemptFrames;
    session.frame();
}

void TestPlay::overlay(ql::DisplayManager& display) {
    // The recorder's cells are copied before the author's line is drawn, so lastPicture holds the
    // world without the line.
    if (const ql::CellGrid* picture = display.getRecorder()) lastPicture = *picture;
    if (sf::RenderWindow* window = display.getWindow()) {
        // The copy must hold the cells drawn so far.
        display.flushCells();
        if (!lastFrame) lastFrame = std::make_unique<sf::Texture>();
        const sf::Vector2u size = window->getSize();
        // The texture is created lazily and rebuilt whenever the window size changes, so the copy
        // always matches the window.
        if (lastFrame->getSize() != size) lastFrame->create(size.x, size.y);
        lastFrame->update(*window);
    }
    haveLast = true;
    drawAuthorLine(display);
}

void TestPlay::showStill() {
    if (!haveLast) {
        // Drawn without advancing any animation, and kept by the overlay.
        session.showStill();
    } else {
        // Puts back the stored cells and window image, then draws the author's line again so it
        // shows the current counts and pause state.
        ql::DisplayManager& display = ql::DisplayManager::getInstance();
        if (ql::CellGrid* picture = display.getRecorder()) *picture = lastPicture;
        if (sf::RenderWindow* window = display.getWindow()) {
            display.flushCells();
            window->draw(sf::Sprite(*lastFrame));
        }
        drawAuthorLine(display);
        display.presentFrame();
    }
    if (afterStill) afterStill();
}

void TestPlay::drawAuthorLine(ql::DisplayManager& display) const {
    if (!lineShown) return;
    OverlayText::drawRow(display, 0, AuthorLine::format(AuthorLine::observe(attemptFrames, waiting, paused)),
                         ql::WHITE);
}

void TestPlay::finishProof(Result& result) const {
    result.proof = recording;
    result.proof.comments = {"# Recorded in a test-play."};
    result.proof.level = options.proofLevel.empty() ? options.levelPath : options.proofLevel;
    result.proof.hash = levelHash;
    // The proof's limit is its total frames plus LIMIT_MARGIN, but never less than 1: 245 frames
    // gives 305, and an empty recording gives 60.
    result.proof.limit = std::max(1, result.proof.totalFrames() + LIMIT_MARGIN);
}

void TestPlay::endAbnormally(Result& result, const std::string& why) {
    result.abnormalEnd = true;
    finishProof(result);
    if (!options.keepUnfinished) {
        result.message = why;
        return;
    }
    // Only reached when keeping is on; an attempt with no frames has nothing to write.
    if (result.proof.runs.empty()) {
        result.message = why + "; no frame was played, nothing to keep";
        return;
    }
    const std::string replayPath =
        options.replayPath.empty() ? ProofFile::replayPathFor(result.proof.level) : options.replayPath;
    std::string error;
    if (ProofFile::keepUnfinished(replayPath, result.proof, result.keptPath, error))
        result.message = why + "; the recording is kept in " + result.keptPath;
    else
        result.message = why + "; the recording could not be kept: " + error;
}

TestPlay::Result TestPlay::run() {
    Result result;
    result.fromSpawn = !options.startAtCell;
    std::string problem;
    // In-memory text is hashed directly. A file that cannot be read returns before the overlay or
    // the input source is touched.
    if (!options.levelText.empty()) {
        levelHash = LevelHash::ofText(options.levelText);
    } else if (!LevelHash::ofLevel(options.levelPath, levelHash, problem)) {
        result.message = "cannot read the level " + options.levelPath + ": " + problem;
        return result;
    }
    const bool window = session.windowed();
    if (window && !ql::DisplayManager::getInstance().getWindow()) {
        result.abnormalEnd = true;
        result.message = "no window: " + ql::DisplayManager::getInstance().getWindowFailure();
        return result;
    }
    if (window && options.catchSignals) ql::StopSignal::install();

    ql::WindowInputSource windowKeys;
    // The test-play keys come from the window or from the session's script, while the game itself
    // reads only gameInput.
    PlayKeyboard keyboard(window ? static_cast<ql::InputSource&>(windowKeys) : session.input());
    const auto previousOverlay = session.getOverlay();
    session.setOverlay([this](ql::DisplayManager& display) { overlay(display); });
    ql::InputManager::getInstance().setSource(&gameInput);
    std::unique_ptr<RealTimePacing> pacing(window ? new RealTimePacing : nullptr);

    startAttempt();
    const OutcomeListener& seen = session.outcome();
    // -1 while the exit has not been reached; after that it counts down the frames left to run.
    int lingering = -1;
    for (int tick = 1;; ++tick) {
        if (!window) {
            if (tick > tickLimit) break;
            if (beforeTick) beforeTick(tick);
        }
        const PlayKeyboard::Tick input = keyboard.read();
        // Once the exit is reached the proof is whole: closing the window
        // or a signal in the last second only ends the play sooner.
        if (lingering >= 0 && (input.closed || ql::StopSignal::received())) break;
        if (input.closed) {
            endAbnormally(result, "the window was closed");
            break;
        }
        if (const int signal = ql::StopSignal::received()) {
            endAbnormally(result, std::string("stopped by signal ") + std::to_string(signal));
            break;
        }
        if (input.quit) break;
        // Only an odd count toggles, so two presses within one tick cancel each other.
        if (input.lineToggles % 2) lineShown = !lineShown;
        if (input.pauses % 2) paused = !paused;
        // N while playing pauses on the frame shown; while paused it steps.
        bool step = false;
        // While playing, N only pauses and runs no frame, because step stays false; while paused
        // it runs exactly one frame.
        if (input.steps > 0) {
            step = paused;
            paused = true;
        }

        // Example: still waiting with no game key down and not paused, so play is false and the
        // still picture is shown.
        const bool play = lingering >= 0 || (paused ? step : !waiting || !input.keys.empty());
        if (!play) {
            showStill();
        } else {
            // The counts are taken before the frame so that an exit or reload inside it can be
            // detected.
            const int exitsBefore = seen.exitCount, reloadsBefore = seen.reloadCount;
            runFrame(input.keys);
            if (lingering < 0) {
                recording.appendFrames(1, input.keys);
                if (!firstFrameAnnounced && options.afterFirstFrame) options.afterFirstFrame();
                firstFrameAnnounced = true;
                // The exit is checked before the reload, so a death in the exit's own frame counts
                // as a death, not a restart. The proof is finished here, so the lingering frames
                // never enter it.
                if (seen.exitCount > exitsBefore) {
                    result.exitReached = true;
                    result.exitFrame = attemptFrames;
                    result.deaths = seen.reloadCount - reloadsBefore;
                    finishProof(result);
                    lingering = LINGER_FRAMES;
                } else if (seen.reloadCount > reloadsBefore) {
                    // The game reloaded inside the frame; the attempt starts
                    // from a fresh level, the one a replay starts from.
                    ++result.restarts;
                    // This clears the recording, so the proof only ever holds the last attempt.
                    startAttempt();
                }
            } else if (--lingering == 0) {
                break;
            }
        }
        if (pacing) pacing->endFrame();
    }
    // Escape or the tick limit without an exit still yields a proof of the last attempt, as far as
    // it went.
    if (!result.exitReached && !result.abnormalEnd) finishProof(result);

    ql::InputManager::getInstance().setSource(nullptr);
    // The session goes back to the input it reports as in use, since gameInput was set as the
    // source during the play.
    if (session.keyboardInUse())
        session.useKeyboard();
    else
        session.useScript();
    session.setOverlay(previousOverlay);
    // The level is not left running behind the caller.
    LevelParser::getInstance().clearToStart();
    return result;
}
