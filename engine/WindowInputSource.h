#ifndef QL_WINDOW_INPUT_SOURCE_H
#define QL_WINDOW_INPUT_SOURCE_H

#include "InputSource.h"

namespace ql {

/// Reads the display manager's window and SFML's live keyboard and mouse state.
class WindowInputSource : public InputSource {
public:
    bool available() const override;
    bool pollEvent(sf::Event& event) override;
    bool isKeyPressed(int key) const override;
    bool isButtonPressed(int button) const override;
    Vector mousePosition() const override;
};

} // namespace ql

#endif
