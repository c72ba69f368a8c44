#include "GameManager.h"
#include "LogManager.h"
#include "Splash.h"
#include "StartupResources.h"

// Arguments are ignored: the game reads everything from its working directory.
int main() {
    ql::GameManager& game = ql::GameManager::getInstance();
    game.startUp();
    ql::LogManager::getInstance().setFlush(true);
    StartupResources::load();
    new ql::Splash; // the title screen; it deletes itself on Enter
    game.run();
    return 0;
}
