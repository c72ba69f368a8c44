#ifndef QL_INPUT_MANAGER_H
#define QL_INPUT_MANAGER_H

#include "Manager.h"
#include "WindowInputSource.h"

namespace ql {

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

private:
    InputManager();

    WindowInputSource windowSource;
    InputSource* source;
};

} // namespace ql

#endif
