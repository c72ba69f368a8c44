#ifndef QL_ENGINE_EVENTS_H
#define QL_ENGINE_EVENTS_H

#include "Event.h"
#include "Vector.h"

namespace ql {

class Object;

/// What happened to a key. KEY_HELD: the key is down at the time of the poll.
enum KeyAction { KEY_ACTION_NONE = -1, KEY_PRESS = 0, KEY_RELEASE = 1, KEY_HELD = 2 };

/// What happened to the mouse. No event carries 0. MOUSE_RELEASE comes only
/// to a game that asks for button events (InputManager::setReports).
enum MouseAction { MOUSE_ACTION_NONE = -1, MOUSE_PRESS = 1, MOUSE_MOVE = 2, MOUSE_RELEASE = 3 };

/// Raised once per frame by the frame loop, carrying the frame number from 0.
class EventStep : public Event {
public:
    /// "ql::step", the type of every step event.
    static constexpr const char* TYPE = "ql::step";
    /// The step event of frame number stepCount.
    explicit EventStep(int stepCount) : Event(TYPE), stepCount(stepCount) {}
    /// The frame's number: 0 in the first frame, one more in each after it.
    int stepCount;
};

/// Sent by moveObject to the mover and then to the object it would meet.
/// The pointers are valid only while the event is being delivered.
class EventCollision : public Event {
public:
    /// "ql::collision", the type of every collision event.
    static constexpr const char* TYPE = "ql::collision";
    /// The collision mover would have standing at where, with other.
    EventCollision(const Vector& where, Object* mover, Object* other)
        : Event(TYPE),
          collisionPosition(where),
          mover(mover),
          other(other) {}
    /// Where the mover would stand: the target of the move.
    Vector collisionPosition;
    /// The object being moved (not owned).
    Object* mover;
    /// The object it would meet (not owned).
    Object* other;
};

/// Sent to a mover whose new position lies outside the world's boundary.
class EventOut : public Event {
public:
    /// "ql::out", the type of every out event.
    static constexpr const char* TYPE = "ql::out";
    /// The event, to be sent to the mover that left.
    EventOut() { setType(TYPE); }
};

/// A key event; key is SFML's key number (0..100, -1 for an unknown key).
class EventKeyboard : public Event {
public:
    /// "ql::keyboard", the type of every keyboard event.
    static constexpr const char* TYPE = "ql::keyboard";
    /// An event for no key (key -1, KEY_ACTION_NONE) until the fields are set.
    EventKeyboard() { setType(TYPE); }
    /// SFML's key number (ql::key names the common ones); -1 for a key SFML does not know.
    int key = -1;
    /// A KeyAction: KEY_PRESS, KEY_RELEASE or KEY_HELD.
    int action = KEY_ACTION_NONE;
};

/// The window's close button or the window manager asked the program to
/// end. Sent only to a game that asks for it (InputManager::setReports);
/// otherwise the request is dropped and only the game's own keys end it.
class EventClose : public Event {
public:
    static constexpr const char* TYPE = "ql::close";
    EventClose() { setType(TYPE); }
};

/// A mouse event; position is in window pixels. button is the button's
/// number (0 left, 1 right, 2 middle, 3 and 4 the extra ones) on a held
/// button's MOUSE_PRESS and on the button events a game asks for; -1 else.
class EventMouse : public Event {
public:
    /// "ql::mouse", the type of every mouse event.
    static constexpr const char* TYPE = "ql::mouse";
    /// An event for no action, no button, at (0, 0) until the fields are set.
    EventMouse() { setType(TYPE); }
    /// A MouseAction: MOUSE_PRESS or MOUSE_MOVE.
    int action = MOUSE_ACTION_NONE;
    /// SFML's button number (0 left, 1 right, 2 middle, 3 and 4 extra) in the
    /// event of a held button; -1 in events from the window's queue.
    int button = -1;
    /// The pointer, in pixels from the window's top-left corner.
    Vector position;
};

} // namespace ql

#endif
