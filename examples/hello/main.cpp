// Hello on the Quillon engine: settings, a start-up that says what failed,
// and the frame loop. Hello.h holds what it shows.
#include "Hello.h"

#include <cstdio>

int main() {
    ql::GameManager& game = ql::GameManager::getInstance();
    const ql::StartResult started = game.startUp(hello::settings(HELLO_FONT_FILE));
    if (!started) return std::fprintf(stderr, "hello: %s\n", started.reason.c_str()), 1;
    new hello::Hello; // joins the world, which deletes it at shut-down
    game.run();
    game.shutDown();
    return 0;
}
