#include "GameManager.h"
#include "LogManager.h"

int main() {
    ql::GameManager& game = ql::GameManager::getInstance();
    game.startUp();
    ql::LogManager::getInstance().setFlush(true);
    game.run();
    return 0;
}
