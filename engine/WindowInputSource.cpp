/*
 * Reads input from the display manager's window. Events come from polling that window, while keys
 * and buttons come from SFML's live device state, not from events. The static asserts below let an
 * engine key number pass to SFML by a plain cast. Without a window, available and pollEvent return
 * false and mousePosition returns the origin.
 */
#include "WindowInputSource.h"

#include "DisplayManager.h"
#include "Keys.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

namespace ql {

// The named key numbers are SFML's own, so events need no translation.
static_assert(key::A == sf::Keyboard::A && key::D == sf::Keyboard::D && key::F == sf::Keyboard::F &&
                  key::L == sf::Keyboard::L && key::C == sf::Keyboard::C && key::S == sf::Keyboard::S &&
                  key::W == sf::Keyboard::W,
              "letter keys differ from SFML's numbers");
static_assert(key::UP == sf::Keyboard::Up && key::DOWN == sf::Keyboard::Down,
              "the arrow keys differ from SFML's numbers");
static_assert(key::ESCAPE == sf::Keyboard::Escape && key::SPACE == sf::Keyboard::Space &&
                  key::ENTER == sf::Keyboard::Enter,
              "Escape, Space or Enter differs from SFML's numbers");
// With LAST one below KeyCount, every engine key number is a valid SFML key.
static_assert(key::LAST == sf::Keyboard::KeyCount - 1, "the last key number differs from SFML's");

bool WindowInputSource::available() const {
    return DisplayManager::getInstance().getWindow() != nullptr;
}

bool WindowInputSource::pollEvent(sf::Event& event) {
    sf::RenderWindow* window = DisplayManager::getInstance().getWindow();
    return window && window->pollEvent(event);
}

bool WindowInputSource::isKeyPressed(int key) const {
    return sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(key));
}

bool WindowInputSource::isButtonPressed(int button) const {
    return sf::Mouse::isButtonPressed(static_cast<sf::Mouse::Button>(button));
}

Vector WindowInputSource::mousePosition() const {
    sf::RenderWindow* window = DisplayManager::getInstance().getWindow();
    if (!window) return Vector();
    // The position is read relative to the window's top-left corner, then mapped to picture pixels
    // by the display manager.
    const sf::Vector2i position = sf::Mouse::getPosition(*window);
    // In the picture's pixels: the window may show it scaled.
    return DisplayManager::getInstance().windowPixelToPicture(position.x, position.y);
}

} // namespace ql
