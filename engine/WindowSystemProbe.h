#ifndef QL_WINDOW_SYSTEM_PROBE_H
#define QL_WINDOW_SYSTEM_PROBE_H

namespace ql {

/// True when a window can be opened on this machine. On X11, SFML ends the
/// program when no display answers, so the display manager asks first.
bool windowSystemAvailable();

} // namespace ql

#endif
