#include "WindowPlayer.h"

#include "DisplayManager.h"
#include "GameManager.h"
#include "InputManager.h"
#include "KeyRecorder.h"
#include "RealTimePacing.h"
#include "Session.h"

#include <cstdlib>
#include <iostream>

namespace {

// A window tool without a window would run unseen until killed.
void requireWindow() {
    const ql::DisplayManager& display = ql::DisplayManager::getInstance();
    if (display.getWindow()) return;
    std::cerr << "quillon-replay: " << display.getWindowFailure() << "\n";
    std::exit(WindowPlayer::NO_WINDOW);
}

} // namespace

ReplayRunner::Outcome WindowPlayer::watch(const ReplayFile& replay) {
    Session session(Session::WINDOW);
    requireWindow();
    RealTimePacing pacing;
    ReplayRunner runner(session, replay);
    runner.setAfterFrame([&pacing] { pacing.endFrame(); });
    const ReplayRunner::Outcome outcome = runner.run();
    if (outcome.goalReached)
        for (int i = 0; i < LINGER_FRAMES; ++i) {
            session.frame();
            pacing.endFrame();
        }
    return outcome;
}

int WindowPlayer::play(const std::string& level, ReplayFile* record) {
    Session session(Session::WINDOW);
    requireWindow();
    KeyRecorder keyboard;
    ql::InputManager::getInstance().setSource(&keyboard);
    session.startLevel(level);
    RealTimePacing pacing;
    ql::GameManager& game = ql::GameManager::getInstance();
    int lingering = -1;
    while (!game.getGameOver() && lingering != 0) {
        session.frame();
        if (lingering < 0 && record) record->appendFrames(1, keyboard.takeFrameKeys());
        pacing.endFrame();
        if (lingering > 0)
            --lingering;
        else if (lingering < 0 && session.outcome().firstExitFrame > 0)
            lingering = LINGER_FRAMES;
    }
    ql::InputManager::getInstance().setSource(nullptr);

    const OutcomeListener& seen = session.outcome();
    if (seen.firstExitFrame > 0)
        std::cout << "exit reached at frame " << seen.firstExitFrame << "\n";
    else
        std::cout << "quit at frame " << session.framesRun() << " without reaching the exit\n";
    std::cout << "deaths: " << seen.reloadCount << "\n";

    return seen.firstExitFrame > 0 && seen.reloadCount == 0 ? 0 : 1;
}
