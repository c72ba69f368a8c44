/*
 * Feeds the engine input from calls instead of a window. Each press, release or move builds a
 * window event and appends it to a queue that pollEvent drains oldest first, and at once updates
 * the held keys, held buttons or pointer position. So isKeyPressed and mousePosition report the
 * new state even before the matching event is polled.
 */
#include "ScriptedInputSource.h"

namespace ql {

// Returns false once the queue is empty, so a loop that polls until false takes exactly what was
// queued.
bool ScriptedInputSource::pollEvent(sf::Event& event) {
    if (pending.empty()) return false;
    event = pending.front();
    pending.pop_front();
    return true;
}

void ScriptedInputSource::pressKey(int key) {
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = static_cast<sf::Keyboard::Key>(key);
    pending.push_back(event);
    // A set holds each key once: two presses and then one release leave the key up.
    keysDown.insert(key);
}

void ScriptedInputSource::releaseKey(int key) {
    sf::Event event{};
    event.type = sf::Event::KeyReleased;
    event.key.code = static_cast<sf::Keyboard::Key>(key);
    pending.push_back(event);
    keysDown.erase(key);
}

void ScriptedInputSource::pressButton(int button) {
    sf::Event event{};
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton.button = static_cast<sf::Mouse::Button>(button);
    pending.push_back(event);
    buttonsDown.insert(button);
}

void ScriptedInputSource::releaseButton(int button) {
    sf::Event event{};
    event.type = sf::Event::MouseButtonReleased;
    event.mouseButton.button = static_cast<sf::Mouse::Button>(button);
    pending.push_back(event);
    buttonsDown.erase(button);
}

void ScriptedInputSource::moveMouse(const Vector& pixels) {
    mouse = pixels;
    sf::Event event{};
    event.type = sf::Event::MouseMoved;
    // Pixel coordinates are truncated toward zero, so 12.7 becomes 12 in the event, while the
    // stored position keeps 12.7.
    event.mouseMove.x = static_cast<int>(pixels.x);
    event.mouseMove.y = static_cast<int>(pixels.y);
    pending.push_back(event);
}

void ScriptedInputSource::requestClose() {
    sf::Event event{};
    event.type = sf::Event::Closed;
    pending.push_back(event);
}

// The pointer stays where moveMouse last put it.
void ScriptedInputSource::reset() {
    pending.clear();
    keysDown.clear();
    buttonsDown.clear();
}

} // namespace ql
