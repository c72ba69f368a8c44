#include "DisplayManager.h"
#include "GameManager.h"
#include "LogManager.h"
#include "Splash.h"
#include "StartupResources.h"
#include "StopSignal.h"

#include <cstdio>

namespace {

// No window: nobody could see the game or end it, so it says why and stops.
constexpr int NO_WINDOW = 1;
// The status of a program ended by a signal, as a shell reports it: a script
// tells an interrupted game from one quit with Escape (0).
constexpr int SIGNAL_STATUS_BASE = 128;

} // namespace

// Arguments are ignored: the game reads everything from its working directory.
int main() {
    ql::StopSignal::install();
    ql::GameManager& game = ql::GameManager::getInstance();
    game.startUp();
    ql::LogManager::getInstance().setFlush(true);
    const ql::DisplayManager& display = ql::DisplayManager::getInstance();
    if (!display.getWindow()) {
        std::fprintf(stderr, "%s\n", display.getWindowFailure().c_str());
        return NO_WINDOW;
    }
    StartupResources::load();
    new ql::Splash; // the title screen; it deletes itself on Enter
    game.run();
    // The log is closed, with every line, when its manager is destroyed at exit.
    if (const int signal = ql::StopSignal::received()) return SIGNAL_STATUS_BASE + signal;
    return 0;
}
