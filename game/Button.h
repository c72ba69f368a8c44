#ifndef BUTTON_H
#define BUTTON_H

#include "Object.h"
#include "Vector.h"

#include <vector>

/// A switch lying in the level (sprite "button": frame 0 up, frame 1 down;
/// SOFT, altitude 1, type "Button"). Any collision presses it; it comes up
/// releaseDelay steps after the last contact. Going down and coming up each
/// broadcast one EventButton per trigger position, in file order.
class Button : public ql::Object {
public:
    /// Most trigger positions one button keeps; further ones are dropped.
    static constexpr int MAX_TRIGGERS = 5000;

    /// Without the sprite "button": logs a warning, keeps the 1 × 1 box and
    /// works unseen.
    Button();

    int eventHandler(const ql::Event* event) override;

    /// Appends a trigger position. -1 (dropped) when MAX_TRIGGERS are held.
    int addTrigger(const ql::Vector& position);

    /// Trigger positions in file order, at most MAX_TRIGGERS.
    std::vector<ql::Vector> triggers;
    /// Steps without contact before a pressed button comes up; below 0 it
    /// never comes up.
    int releaseDelay;
    bool pressed;
    /// Steps since the last contact while pressed (counts every step).
    int stepsSinceContact;

private:
    void broadcastTriggers() const;
};

#endif
