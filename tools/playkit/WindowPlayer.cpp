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
    TestPlay::Options told = options;
    // The level stands still until the first key; say when the play starts.
    if (!told.afterFirstFrame)
        told.afterFirstFrame = [] { std::cerr << "quillon-replay: playing from the first key" << std::endl; };
    return TestPlay(session, told).run();
}

int WindowPlayer::playSequence(const std::vector<std::string>& levels) {
    Session session(Session::WINDOW);
    requireWindow();
    session.useKeyboard();
    LevelSequence::start(session, levels);
    // Each exit is told as it is reached: the player sees how far the
    // sequence has come, and a script can wait for it.
    int told = 0;
    const OutcomeListener& seen = session.outcome();
    session.setOverlay([&](ql::DisplayManager&) {
        for (; told < seen.exitCount; ++told)
            std::cerr << "quillon-replay: exit " << told + 1 << " of " << levels.size() << " reached" << std::endl;
    });
    // The game's own loop: its pacing, its Escape, its stop signals.
    ql::StopSignal::install();
    ql::GameManager::getInstance().run();
    session.setOverlay(nullptr);
    return session.outcome().exitCount;
}
