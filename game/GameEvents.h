#ifndef GAME_EVENTS_H
#define GAME_EVENTS_H

#include "Event.h"
#include "Vector.h"

/// A button went down or came up; works every moving wall, platform and
/// spike whose position equals triggerPosition exactly.
class EventButton : public ql::Event {
public:
    static constexpr const char* TYPE = "button";
    explicit EventButton(const ql::Vector& triggerPosition) : Event(TYPE), triggerPosition(triggerPosition) {}
    ql::Vector triggerPosition;
};

/// The push key: every cube next to the player's last position slides.
class EventCubeMove : public ql::Event {
public:
    static constexpr const char* TYPE = "cubeMove";
    explicit EventCubeMove(float pushSpeed) : Event(TYPE), pushSpeed(pushSpeed) {}
    float pushSpeed;
};

/// The last level is done: every Splash turns to the game-over picture.
class EventGameOver : public ql::Event {
public:
    /// Not a word from the class name: the game-over event is "first".
    static constexpr const char* TYPE = "first";
    EventGameOver() : Event(TYPE) {}
};

/// The player reached the exit.
class EventNextLevel : public ql::Event {
public:
    static constexpr const char* TYPE = "next";
    EventNextLevel() : Event(TYPE) {}
};

/// The player's position, announced every step (cubes judge pushes by it).
class EventPlayer : public ql::Event {
public:
    static constexpr const char* TYPE = "eventPlayer";
    explicit EventPlayer(const ql::Vector& sourcePosition) : Event(TYPE), sourcePosition(sourcePosition) {}
    ql::Vector sourcePosition;
};

/// Restart the current level (death or the restart key).
class EventReload : public ql::Event {
public:
    static constexpr const char* TYPE = "reload";
    EventReload() : Event(TYPE) {}
};

/// The player touched a spike.
class EventSpike : public ql::Event {
public:
    static constexpr const char* TYPE = "spike";
    EventSpike() : Event(TYPE) {}
};

#endif
