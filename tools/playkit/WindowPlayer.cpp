#include "WindowPlayer.h"

#include "DisplayManager.h"
#include "GameManager.h"
#include "LevelSequence.h"
#include "RealTimePacing.h"
#include "Session.h"
#include "StopSignal.h"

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

TestPlay::Result WindowPlayer::play(const TestPlay::Options& options) {
    Session session(Session::WINDOW);
    requireWindow();
    return TestPlay(session, options).run();
}

int WindowPlayer::playSequence(const std::vector<std::string>& levels) {
    Session session(Session::WINDOW);
    requireWindow();
    session.useKeyboard();
    LevelSequence::start(session, levels);
    // The game's own loop: its pacing, its Escape, its stop signals.
    ql::StopSignal::install();
    ql::GameManager::getInstance().run();
    return session.outcome().exitCount;
}
