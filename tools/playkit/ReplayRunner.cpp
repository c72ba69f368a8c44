/*
 * Plays a ReplayFile through a Session one frame at a time. run clears the session's remembered
 * outcome and starts the level or the whole game. For each frame up to the replay's limit it asks
 * keysAt for the keys held, sends only the changes since the previous frame as releases and
 * presses, runs the frame and writes the optional trace and picture output. It stops early at the
 * goal, when an output stream fails, or when the keep-going hook says no. checkHash and traceLine
 * are static and need no runner.
 */
#include "ReplayRunner.h"

#include "LevelHash.h"
#include "LevelParser.h"
#include "PictureText.h"

#include <algorithm>
#include <cstdio>

ReplayRunner::ReplayRunner(Session& session, const ReplayFile& replay) : session(session), replay(replay) {}

void ReplayRunner::setPictures(const std::vector<int>& frames, std::ostream* out) {
    pictureFrames = frames;
    pictureOut = out;
}

ReplayRunner::HashCheck ReplayRunner::checkHash(const ReplayFile& replay, std::string& actual) {
    uint64_t hash = 0;
    std::string problem;
    // Hashes the whole game or the named level. If that fails, the stored hash is not compared at
    // all, and actual carries the reason instead, prefixed with the level path for a single level.
    if (replay.isGame() ? !LevelHash::ofGame(hash, problem)
                        : !LevelHash::ofLevel(replay.level, hash, problem)) {
        actual = replay.isGame() ? problem : replay.level + ": " + problem;
        return UNREADABLE;
    }
    actual = LevelHash::toHex(hash);
    return hash == replay.hash ? MATCHES : DIFFERS;
}

std::string ReplayRunner::traceLine(int frame, const std::vector<int>& keys) {
    // Reads the player from the LevelParser singleton, so the line describes whatever frame the
    // session ran last.
    const Player& player = LevelParser::getInstance().player;
    char text[160];
    std::snprintf(text, sizeof text, "%d %.3f %.3f %.3f %.3f %d", frame,
                  static_cast<double>(player.getPosition().x), static_cast<double>(player.getPosition().y),
                  static_cast<double>(player.horizontalSpeed), static_cast<double>(player.verticalSpeed),
                  player.airborne ? 1 : 0);
    std::string line = text;
    // An empty key list is written as " -", the same mark the replay text uses for a run with no
    // key.
    if (keys.empty()) line += " -";
    for (int key : keys) line += std::string(" ") + ReplayFile::keyName(key);
    return line;
}

void ReplayRunner::applyKeys(const std::vector<int>& before, const std::vector<int>& now) {
    ql::ScriptedInputSource& input = session.input();
    // Releases first, so a run that swaps keys lets go before it presses.
    for (int key : before)
        if (std::find(now.begin(), now.end(), key) == now.end()) input.releaseKey(key);
    for (int key : now)
        if (std::find(before.begin(), before.end(), key) == before.end()) input.pressKey(key);
}

bool ReplayRunner::goalReached() const {
    const OutcomeListener& seen = session.outcome();
    // A frame number above zero means the goal has been seen; zero means it has not.
    return replay.isGame() ? seen.gameOverFrame > 0 : seen.firstExitFrame > 0;
}

ReplayRunner::Outcome ReplayRunner::run() {
    // A session that played before (a test-play, another replay) still
    // remembers its exits and deaths: this play's are its own.
    session.forgetOutcome();
    if (replay.isGame())
        session.startGame();
    else
        session.startLevel(replay.level);

    Outcome outcome;
    std::vector<int> held;
    // Frames count from 1, as keysAt expects; a limit of 0 or less runs no frame and returns
    // framesRun 0.
    for (int frame = 1; frame <= replay.limit; ++frame) {
        const std::vector<int> keys = replay.keysAt(frame);
        applyKeys(held, keys);
        // Keeping the previous frame's keys means the next applyKeys sends only the changes; past
        // the last run keysAt gives none, so every key is released.
        held = keys;
        session.frame();
        outcome.framesRun = frame;
        if (trace) *trace << traceLine(frame, keys) << "\n";
        if (pictureOut && std::find(pictureFrames.begin(), pictureFrames.end(), frame) != pictureFrames.end())
            *pictureOut << "frame " << frame << "\n" << PictureText::plain(session.picture());
        // A trace nobody can read is not worth an hour of play.
        if ((trace && !*trace) || (pictureOut && !*pictureOut)) {
            outcome.outputFailed = true;
            break;
        }
        // Runs before the goal check, so the frame that reaches the goal is still paced and
        // presented.
        if (afterFrame) afterFrame();
        if (goalReached()) {
            outcome.goalReached = true;
            const OutcomeListener& seen = session.outcome();
            outcome.goalFrame = replay.isGame() ? seen.gameOverFrame : seen.firstExitFrame;
            break;
        }
        if (keepGoing && !keepGoing(frame)) {
            outcome.stopped = true;
            break;
        }
    }
    // Counted on every way out of the loop; forgetOutcome at the start keeps earlier plays out of
    // it.
    outcome.deaths = session.outcome().reloadCount;
    return outcome;
}
