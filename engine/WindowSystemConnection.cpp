#include "WindowSystemConnection.h"

#include <cstdlib>

#if defined(__linux__)
#include <X11/Xlib.h> // kept out of every other file: its macros clash with SFML's names
#endif

namespace ql {

namespace {

// The display's name as the user set it, on one line whatever it holds.
std::string printable(const char* text) {
    std::string result;
    for (const char* c = text; *c; ++c) result += static_cast<unsigned char>(*c) < ' ' ? '?' : *c;
    return result;
}

} // namespace

WindowSystemConnection::~WindowSystemConnection() {
    close();
}

bool WindowSystemConnection::open() {
    if (connection) return true;
    failure.clear();
#if defined(__linux__)
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        failure = "cannot open a window: no X display (is DISPLAY set?)";
        return false;
    }
    connection = XOpenDisplay(nullptr);
    if (!connection) {
        failure = "cannot open a window: X display " + printable(name) + " cannot be reached";
        return false;
    }
#else
    connection = this; // other systems need no connection of ours: any non-null mark
#endif
    return true;
}

void WindowSystemConnection::close() {
    if (!connection) return;
#if defined(__linux__)
    XCloseDisplay(static_cast<Display*>(connection));
#endif
    connection = nullptr;
}

} // namespace ql
