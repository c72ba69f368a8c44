#include "WindowInputSource.h"

#include "DisplayManager.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

namespace ql {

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
    const sf::Vector2i position = sf::Mouse::getPosition(*window);
    return Vector(static_cast<float>(position.x), static_cast<float>(position.y));
}

} // namespace ql
