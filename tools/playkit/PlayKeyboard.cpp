/*
 * read drains every pending event from the source into one Tick. held carries across ticks; tapped
 * lives for this tick only. Control-key presses are counted as they arrive, and game keys are
 * listed in replay key order at the end.
 */
#include "PlayKeyboard.h"

#include "ReplayFile.h"

bool PlayKeyboard::isGameKey(int key) {
    // Escape is a replay key but here it quits the play, so it is never passed to the game.
    return key != QUIT_KEY && ReplayFile::keyName(key) != nullptr;
}

PlayKeyboard::Tick PlayKeyboard::read() {
    Tick tick;
    std::vector<bool> tapped(held.size(), false);
    sf::Event event;
    while (source.pollEvent(event)) {
        if (event.type == sf::Event::Closed) {
            tick.closed = true;
            continue;
        }
        if (event.type == sf::Event::LostFocus) {
            // Releases made while another window has the keyboard never
            // arrive: nothing stays held behind the author's back.
            held.assign(held.size(), false);
            continue;
        }
        if (event.type != sf::Event::KeyPressed && event.type != sf::Event::KeyReleased) continue;
        const int key = event.key.code;
        if (key < 0 || key > ql::key::LAST) continue;
        const size_t index = static_cast<size_t>(key);
        if (event.type == sf::Event::KeyReleased) {
            held[index] = false;
            continue;
        }
        held[index] = tapped[index] = true;
        // Every press event counts, so P pressed twice in one tick gives pauses 2.
        if (key == PAUSE_KEY) ++tick.pauses;
        if (key == STEP_KEY) ++tick.steps;
        if (key == LINE_KEY) ++tick.lineToggles;
        if (key == QUIT_KEY) tick.quit = true;
    }
    for (int key : ReplayFile::KEYS) {
        const size_t index = static_cast<size_t>(key);
        // tapped keeps a key that was pressed and released within this tick.
        if (isGameKey(key) && (held[index] || tapped[index])) tick.keys.push_back(key);
    }
    return tick;
}
