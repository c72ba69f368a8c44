/*
 * Reads the current input source once per frame and turns what it finds into keyboard and mouse
 * events broadcast through the world manager. The source is the window unless setSource plugs in
 * another. pollInput drains the source's pending events, then adds at most one held-button event
 * and one held-key event. The isKeyDown family queries the same source directly. startUp must
 * follow the display manager's start-up because it changes the display's key repeat, and shutDown
 * gives that repeat back.
 */
#include "InputManager.h"

#include "DisplayManager.h"
#include "EngineEvents.h"
#include "Keys.h"
#include "WorldManager.h"

namespace ql {

namespace {

// Only buttons 0..4 are polled, and the queries reject any other number before they touch the
// source.
constexpr int MOUSE_BUTTONS = 5;

} // namespace

InputManager& InputManager::getInstance() {
    static InputManager instance;
    return instance;
}

InputManager::InputManager() : source(&windowSource) {
    setType("InputManager");
}

void InputManager::setSource(InputSource* newSource) {
    // A null argument falls back to the owned window source, so source is never null and no call
    // below needs to check it.
    source = newSource ? newSource : &windowSource;
}

int InputManager::startUp() {
    DisplayManager& display = DisplayManager::getInstance();
    // Key repeat belongs to the display's window, so without a started display there is nothing to
    // configure and started stays false.
    if (!display.isStarted()) return -1;
    started = true;
    display.setKeyRepeat(false);
    return 0;
}

void InputManager::shutDown() {
    DisplayManager::getInstance().setKeyRepeat(true);
    started = false;
}

void InputManager::pollInput() {
    // With no window, or a scripted source that reports none, this frame produces no pending
    // events and no held events.
    if (!source->available()) return;
    WorldManager& world = WorldManager::getInstance();

    sf::Event pending;
    while (source->pollEvent(pending)) {
        switch (pending.type) {
        case sf::Event::KeyPressed:
        case sf::Event::KeyReleased: {
            EventKeyboard keyboard;
            keyboard.key = pending.key.code;
            keyboard.action = pending.type == sf::Event::KeyPressed ? KEY_PRESS : KEY_RELEASE;
            world.broadcast(keyboard);
            break;
        }
        case sf::Event::MouseMoved:
        // A press is broadcast as MOUSE_PRESS even when mouse buttons are not reported. It carries
        // the button number only when they are; otherwise mouse.button keeps the default
        // EventMouse gives it.
        case sf::Event::MouseButtonPressed: {
            EventMouse mouse;
            mouse.action = pending.type == sf::Event::MouseMoved ? MOUSE_MOVE : MOUSE_PRESS;
            if (pending.type == sf::Event::MouseButtonPressed && reports.mouseButtons)
                mouse.button = pending.mouseButton.button;
            // The position is read from the source at poll time, not from the event, so every
            // mouse event of one poll carries the pointer's current position.
            mouse.position = source->mousePosition();
            world.broadcast(mouse);
            break;
        }
        case sf::Event::MouseButtonReleased: {
            if (!reports.mouseButtons) break;
            EventMouse mouse;
            mouse.action = MOUSE_RELEASE;
            mouse.button = pending.mouseButton.button;
            mouse.position = source->mousePosition();
            world.broadcast(mouse);
            break;
        }
        case sf::Event::Closed: {
            if (!reports.closeRequest) break;
            const EventClose close;
            world.broadcast(close);
            break;
        }
        default:
            // Unless a game asked for them, close requests, focus, text,
            // wheel, releases of buttons and the rest produce nothing: the
            // game ends only by Escape.
            break;
        }
    }

    // Only the lowest held button is reported. With buttons 0 and 2 both held, one MOUSE_PRESS for
    // button 0 is broadcast and the break skips 2. This repeats every frame the button stays down.
    for (int button = 0; button < MOUSE_BUTTONS; ++button) {
        if (!source->isButtonPressed(button)) continue;
        EventMouse mouse;
        mouse.action = MOUSE_PRESS;
        mouse.button = button;
        mouse.position = source->mousePosition();
        world.broadcast(mouse);
        break;
    }

    // KEY_HELD goes out each frame for the lowest held key only. With A (0) and Space (57) both
    // held, only A is reported, so a game needs isKeyDown or keysDown to see the rest.
    for (int number = 0; number <= key::LAST; ++number) {
        if (!source->isKeyPressed(number)) continue;
        EventKeyboard keyboard;
        keyboard.key = number;
        keyboard.action = KEY_HELD;
        world.broadcast(keyboard);
        break;
    }
}

bool InputManager::isKeyDown(int key) const {
    // The range is checked first, so the source is never asked about a number outside
    // 0..key::LAST.
    return key >= 0 && key <= key::LAST && source->available() && source->isKeyPressed(key);
}

bool InputManager::isButtonDown(int button) const {
    return button >= 0 && button < MOUSE_BUTTONS && source->available() && source->isButtonPressed(button);
}

// Each key number is tested through isKeyDown, so the list follows the same range and availability
// checks and comes back empty when there is no source.
std::vector<int> InputManager::keysDown() const {
    std::vector<int> down;
    for (int number = 0; number <= key::LAST; ++number)
        if (isKeyDown(number)) down.push_back(number);
    return down;
}

std::vector<int> InputManager::buttonsDown() const {
    std::vector<int> down;
    for (int button = 0; button < MOUSE_BUTTONS; ++button)
        if (isButtonDown(button)) down.push_back(button);
    return down;
}

} // namespace ql
