/*
 * Forwards every window event unchanged and keeps two flags per key. held follows presses and
 * releases; seen remembers any press until takeFrameKeys reports it.
 */
#include "KeyRecorder.h"

#include "ReplayFile.h"

bool KeyRecorder::pollEvent(sf::Event& event) {
    if (!window.pollEvent(event)) return false;
    if (event.type != sf::Event::KeyPressed && event.type != sf::Event::KeyReleased) return true;
    if (event.key.code < 0 || event.key.code > ql::key::LAST) return true;
    const size_t key = static_cast<size_t>(event.key.code);
    if (event.type == sf::Event::KeyPressed)
        seen[key] = held[key] = true;
    else if (event.type == sf::Event::KeyReleased)
        held[key] = false;
    return true;
}

std::vector<int> KeyRecorder::takeFrameKeys() {
    std::vector<int> keys;
    for (int key : ReplayFile::KEYS)
        if (seen[static_cast<size_t>(key)] || held[static_cast<size_t>(key)]) keys.push_back(key);
    // Only seen is cleared, so a key still held stays in the next frame's keys.
    seen.assign(seen.size(), false);
    return keys;
}
