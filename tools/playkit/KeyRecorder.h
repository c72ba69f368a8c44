#ifndef KEY_RECORDER_H
#define KEY_RECORDER_H

#include "Keys.h"
#include "WindowInputSource.h"

#include <vector>

/// The window's input, passed through unchanged, noting for each frame the
/// replay keys the frame's poll saw down: held by the window's press and
/// release events so far, or pressed during the frame (so a tap shorter than
/// a frame still counts as held for that frame). Key repeat is off in play.
class KeyRecorder : public ql::InputSource {
public:
    bool available() const override { return window.available(); }
    bool pollEvent(sf::Event& event) override;
    bool isKeyPressed(int key) const override { return window.isKeyPressed(key); }
    bool isButtonPressed(int button) const override { return window.isButtonPressed(button); }
    ql::Vector mousePosition() const override { return window.mousePosition(); }

    /// The replay keys down since the last call, in replay key order; starts
    /// the next frame's record.
    std::vector<int> takeFrameKeys();

private:
    ql::WindowInputSource window;
    std::vector<bool> seen = std::vector<bool>(ql::key::LAST + 1, false);
    std::vector<bool> held = std::vector<bool>(ql::key::LAST + 1, false);
};

#endif
