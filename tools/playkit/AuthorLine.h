#ifndef AUTHOR_LINE_H
#define AUTHOR_LINE_H

#include <string>
#include <vector>

/// The line a level author sees over the top row while test-playing: the
/// attempt's frame count, each button's countdown and each switched wall,
/// platform or spike's state, e.g.
///
///   f 123 paused  b1 45  b2 up  b3 down  w1 on  p1 off  s1 on
///
/// Buttons are numbered in file order (b1 is the level's first button);
/// walls (w), platforms (p) and spikes (s) likewise, each kind on its own,
/// and only those a button's trigger names are shown.
class AuthorLine {
public:
    struct ButtonState {
        bool pressed = false;
        /// Frames until it comes up with nothing on it (1: in the next
        /// frame); -1 when it never will.
        int countdown = -1;
    };
    struct SwitchState {
        /// 'w' wall (door), 'p' platform, 's' spike.
        char kind = 'w';
        /// Its number among the level's objects of its kind, from 1.
        int number = 1;
        bool present = true;
    };
    struct State {
        /// Frames run since the attempt started.
        int frame = 0;
        /// No frame run yet: the level waits for the first key.
        bool waiting = false;
        bool paused = false;
        std::vector<ButtonState> buttons;
        std::vector<SwitchState> switches;
    };

    /// The line's width: the grid's.
    static constexpr int WIDTH = 80;

    /// The line for a state, at most WIDTH characters; one that would be
    /// longer ends in ">" where it is cut. Buttons: the countdown while
    /// pressed, "down" when pressed for good, "up"; switches: "on" present,
    /// "off" absent.
    static std::string format(const State& state);

    /// The buttons and switched objects of the level being played (the
    /// LevelParser's), as they stand now.
    static State observe(int frame, bool waiting, bool paused);
};

#endif
