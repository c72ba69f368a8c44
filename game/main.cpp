#include "CommandLine.h"
#include "DataLocation.h"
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

// "--help" and "--version" answer; other arguments are ignored. The data and
// the log stay in the working directory when it holds the data (DataLocation).
int main(int argc, char** argv) {
    if (CommandLine::answer(argc, argv, stdout)) return 0;
    ql::StopSignal::install();
    ql::GameManager& game = ql::GameManager::getInstance();
    DataLocation::apply();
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
