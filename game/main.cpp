#include "ArrowKeys.h"
#include "CommandLine.h"
#include "DataLocation.h"
#include "DisplayManager.h"
#include "FullScreenKey.h"
#include "GameManager.h"
#include "LevelParser.h"
#include "LogManager.h"
#include "ProgressClearing.h"
#include "ProgressRecorder.h"
#include "ProgressStore.h"
#include "StartupResources.h"
#include "StopSignal.h"
#include "TitleMenu.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// No window: nobody could see the game or end it, so it says why and stops.
constexpr int NO_WINDOW = 1;
// No data: a black window that only Escape ends would hide the fault.
constexpr int NO_DATA = 1;
// The status of a program ended by a signal, as a shell reports it: a script
// tells an interrupted game from one quit with Escape (0).
constexpr int SIGNAL_STATUS_BASE = 128;

// One line on stderr and the same in the log (flushed), for a start that stops.
void reportFailure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    ql::LogManager::getInstance().writeLog("%s", line.c_str());
}

} // namespace

// "--help" and "--version" answer, "--clear-progress" erases the saved progress;
// other arguments are ignored. Where the data and the log are is DataLocation's choice.
int main(int argc, char** argv) {
    if (CommandLine::answer(argc, argv, stdout)) return 0;
    bool confirmed = false;
    if (ProgressClearing::requested(argc, argv, confirmed))
        return ProgressClearing::run(ProgressStore::defaultPath(), confirmed, isatty(STDIN_FILENO) != 0,
                                     stdin, stdout, stderr);
    ql::StopSignal::install();
    ql::GameManager& game = ql::GameManager::getInstance();
    const DataLocation::Choice where = DataLocation::apply();
    ql::LogManager& log = ql::LogManager::getInstance();
    if (!where.noData.empty()) {
        // Only the log is started: a window would flash up for nothing.
        log.startUp();
        log.setFlush(true);
        reportFailure(where.noData);
        return NO_DATA;
    }
    game.startUp();
    log.setFlush(true);
    const ql::DisplayManager& display = ql::DisplayManager::getInstance();
    if (!display.getWindow()) {
        std::fprintf(stderr, "%s\n", display.getWindowFailure().c_str());
        return NO_WINDOW;
    }
    // The data directory, if any, has been entered: the working directory is where it looked.
    std::error_code ignored;
    const std::string dataFolder = std::filesystem::current_path(ignored).string();
    // The window opened but the font did not load (a FIFO, a directory, not a
    // font): the game would draw nothing.
    if (!display.isStarted()) {
        reportFailure(std::string("cannot load the font ") + ql::FONT_FILE_NAME + " in " + dataFolder +
                      ": set " + DataLocation::DATA_DIR_VARIABLE +
                      " to the folder that holds the game's data");
        return NO_DATA;
    }
    if (StartupResources::load() != 0) {
        reportFailure("none of the start-up sprites could be loaded from the game's data in " + dataFolder +
                      ": set " + DataLocation::DATA_DIR_VARIABLE + " to the folder that holds them");
        return NO_DATA;
    }
    // The player's progress: only the game itself keeps it (the tools and
    // replays start from a title with none).
    ProgressStore progress(ProgressStore::defaultPath(), LevelParser::getInstance().levelCount);
    progress.load();
    new ProgressRecorder(progress);
    new FullScreenKey;
    playWithArrowKeys();
    TitleMenu::putUp(&progress); // the title screen; it deletes itself on Enter
    game.run();
    // The log is closed, with every line, when its manager is destroyed at exit.
    if (const int signal = ql::StopSignal::received()) return SIGNAL_STATUS_BASE + signal;
    return 0;
}
