#ifndef QL_WINDOW_SYSTEM_CONNECTION_H
#define QL_WINDOW_SYSTEM_CONNECTION_H

#include <string>

namespace ql {

/// The display manager's own connection to the window system, opened before
/// the window is made and held until the window stands.
///
/// On X11, SFML ends the program when no display answers, so a window is made
/// only once this connection stands. Holding it open while SFML connects
/// matters as much as opening it: an X server whose last client disconnects
/// resets, and drops a client (SFML's) that connects while it does.
class WindowSystemConnection {
public:
    WindowSystemConnection() = default;
    ~WindowSystemConnection();
    WindowSystemConnection(const WindowSystemConnection&) = delete;
    WindowSystemConnection& operator=(const WindowSystemConnection&) = delete;

    /// Connects unless connected. True when connected; otherwise
    /// getFailure() names the cause.
    bool open();
    /// Closes the connection, if any. Close it only once the window holds
    /// its own connection.
    void close();
    bool isOpen() const { return connection != nullptr; }

    /// Why the last open failed, as one line starting "cannot open a window: ";
    /// empty after a successful open.
    const std::string& getFailure() const { return failure; }

private:
    void* connection = nullptr; // the X11 Display, kept opaque: Xlib's macros clash with SFML's names
    std::string failure;
};

} // namespace ql

#endif
