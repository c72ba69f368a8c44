#ifndef QL_SCRIPTED_INPUT_SOURCE_H
#define QL_SCRIPTED_INPUT_SOURCE_H

#include "InputSource.h"

#include <deque>
#include <set>

namespace ql {

/// Input from a script instead of a window, for tests and replays. press and
/// release queue the window event and change the live state, as a real key
/// would; queueEvent adds any other window event.
class ScriptedInputSource : public InputSource {
public:
    bool available() const override { return true; }
    bool pollEvent(sf::Event& event) override;
    bool isKeyPressed(int key) const override { return keysDown.count(key) != 0; }
    bool isButtonPressed(int button) const override { return buttonsDown.count(button) != 0; }
    Vector mousePosition() const override { return mouse; }

    void pressKey(int key);
    void releaseKey(int key);
    void pressButton(int button);
    void releaseButton(int button);
    void moveMouse(const Vector& pixels);
    void queueEvent(const sf::Event& event) { pending.push_back(event); }
    /// Queues the window's close request, as its close button would.
    void requestClose();
    /// Lets go of every key and button without queuing events.
    void reset();

private:
    std::deque<sf::Event> pending;
    std::set<int> keysDown;
    std::set<int> buttonsDown;
    Vector mouse;
};

} // namespace ql

#endif
