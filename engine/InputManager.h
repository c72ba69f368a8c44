#ifndef QL_INPUT_MANAGER_H
#define QL_INPUT_MANAGER_H

#include "Manager.h"
#include "WindowInputSource.h"

#include <vector>

namespace ql {

/// Input a game asks for on top of the engine's own. Neither is on by
/// default, and with neither the events are exactly those described at
/// pollInput.
struct InputReports {
    /// Each press and release of a mouse button, as it happens, as a
    /// MOUSE_PRESS or MOUSE_RELEASE carrying the button's number.
    bool mouseButtons = false;
    /// The window's close request, as an EventClose.
    bool closeRequest = false;
};

/// Turns keyboard and mouse input into events, once per frame, and broadcasts
/// each one at once. Key numbers are SFML's, unchanged (Keys.h names those in use).
class InputManager : public Manager {
public:
    /// The one input manager, made on first use and destroyed at exit.
    static InputManager& getInstance();

    /// -1 unless the display manager has started; otherwise turns key repeat
    /// off, so a held key gives one press event.
    int startUp() override;
    /// Gives the window its key repeat back.
    void shutDown() override;

    /// Pending events in arrival order, then the lowest held mouse button
    /// (0..4), then the lowest held key (0..100), each broadcast as made.
    void pollInput();

    /// Reads from source instead of the window (null restores the window).
    /// The source is not owned.
    void setSource(InputSource* source);

    /// Which events beyond the engine's own a game receives.
    void setReports(const InputReports& reports) { this->reports = reports; }
    const InputReports& getReports() const { return reports; }

    /// Whether the key (0..key::LAST, Keys.h) is down now; false for any
    /// other number or with nothing to read from.
    bool isKeyDown(int key) const;
    /// Whether the mouse button (0..4) is down now.
    bool isButtonDown(int button) const;
    /// Every key down now, lowest first (empty for none).
    std::vector<int> keysDown() const;
    /// Every mouse button down now, lowest first.
    std::vector<int> buttonsDown() const;

private:
    InputManager();

    WindowInputSource windowSource;
    InputSource* source;
    InputReports reports;
};

} // namespace ql

#endif
