#include "WindowSystemProbe.h"

#if defined(__linux__)
#include <X11/Xlib.h> // kept out of every other file: its macros clash with SFML's names
#endif

namespace ql {

bool windowSystemAvailable() {
#if defined(__linux__)
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
#endif
    return true;
}

} // namespace ql
