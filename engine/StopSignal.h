#ifndef QL_STOP_SIGNAL_H
#define QL_STOP_SIGNAL_H

namespace ql {

/// Turns SIGINT, SIGTERM and SIGHUP (Ctrl+C, a logout, a closed terminal)
/// into a request to stop that the frame loop reads at the end of each frame,
/// so the program ends as after Escape, with its log complete.
class StopSignal {
public:
    /// Catches the three signals from now on, except those ignored when the
    /// program started (nohup). Each is caught once: a second one of the same
    /// kind ends the program at once, as if never caught, so a program stuck
    /// inside a frame can still be stopped.
    static void install();
    /// The number of the first signal caught since install or clear; 0 if none.
    static int received();
    /// Forgets a caught signal (tests).
    static void clear();

    StopSignal() = delete;
};

} // namespace ql

#endif
