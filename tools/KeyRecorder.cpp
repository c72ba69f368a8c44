#include "KeyRecorder.h"

#include "ReplayFile.h"

bool KeyRecorder::pollEvent(sf::Event& event) {
    if (!window.pollEvent(event)) return false;
    if (event.type == sf::Event::KeyPressed && event.key.code >= 0 && event.key.code <= 100)
        seen[static_cast<size_t>(event.key.code)] = true;
    return true;
}

std::vector<int> KeyRecorder::takeFrameKeys() {
    std::vector<int> keys;
    for (int key : ReplayFile::KEYS)
        // Called right after the frame: the live state is what its poll saw.
        if (seen[static_cast<size_t>(key)] || window.isKeyPressed(key)) keys.push_back(key);
    seen.assign(seen.size(), false);
    return keys;
}
