#ifndef PLAY_KEYBOARD_H
#define PLAY_KEYBOARD_H

#include "InputSource.h"
#include "Keys.h"

#include <SFML/Window/Keyboard.hpp>

#include <vector>

/// The author's keys during a test-play, read from a source (the window, or
/// a script headless) once a tick. The game's keys (A D F L Space Enter) are
/// gathered as a replay holds them: down by the press and release events so
/// far, or pressed during the tick (a tap shorter than a tick still counts).
/// The test-play's own keys are never game keys: P pauses and resumes, N
/// runs one frame while paused, F2 hides or shows the author's line, Escape
/// ends the play.
class PlayKeyboard {
public:
    static constexpr int PAUSE_KEY = sf::Keyboard::P;
    static constexpr int STEP_KEY = sf::Keyboard::N;
    static constexpr int LINE_KEY = sf::Keyboard::F2;
    static constexpr int QUIT_KEY = ql::key::ESCAPE;

    struct Tick {
        /// Game keys held or tapped since the last tick, in replay key order.
        std::vector<int> keys;
        /// Presses of P, N and F2 in the tick.
        int pauses = 0;
        int steps = 0;
        int lineToggles = 0;
        bool quit = false;
        /// The window was closed.
        bool closed = false;
    };

    /// Reads source (not owned).
    explicit PlayKeyboard(ql::InputSource& source) : source(source) {}

    /// Takes every pending event and says what the tick holds.
    Tick read();
    /// Whether key is one the game reads (and a replay holds).
    static bool isGameKey(int key);

private:
    ql::InputSource& source;
    std::vector<bool> held = std::vector<bool>(ql::key::LAST + 1, false);
};

#endif
