#ifndef QL_INPUT_SOURCE_H
#define QL_INPUT_SOURCE_H

#include "Vector.h"

#include <SFML/Window/Event.hpp>

namespace ql {

/// Where the input manager reads input from: the window's pending events and
/// the live state of keys and mouse buttons. The window is the default
/// source; tests and replays plug in a script.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// False when there is nothing to poll (no window).
    virtual bool available() const = 0;
    /// Takes the oldest pending event; false when none is left.
    virtual bool pollEvent(sf::Event& event) = 0;
    /// Key number 0..100 of SFML's keyboard enumeration.
    virtual bool isKeyPressed(int key) const = 0;
    /// Mouse button 0..4.
    virtual bool isButtonPressed(int button) const = 0;
    /// Mouse position relative to the window's top-left corner, in pixels.
    virtual Vector mousePosition() const = 0;
};

} // namespace ql

#endif
