#ifndef GAME_EVENTS_H
#define GAME_EVENTS_H

#include "Event.h"
#include "Vector.h"

/// A button went down or came up; works every moving wall, platform and
/// spike whose position equals triggerPosition exactly.
class EventButton : public ql::Event {
public:
    explicit EventButton(const ql::Vector& triggerPosition) : triggerPosition(triggerPosition) {
        setType("button");
    }
    ql::Vector triggerPosition;
};

/// The push key: every cube next to the player's last position slides.
class EventCubeMove : public ql::Event {
public:
    explicit EventCubeMove(float pushSpeed) : pushSpeed(pushSpeed) { setType("cubeMove"); }
    float pushSpeed;
};

/// The last level is done: every Splash turns to the game-over picture.
class EventGameOver : public ql::Event {
public:
    EventGameOver() { setType("first"); }
};

/// The player reached the exit.
class EventNextLevel : public ql::Event {
public:
    EventNextLevel() { setType("next"); }
};

/// The player's position, announced every step (cubes judge pushes by it).
class EventPlayer : public ql::Event {
public:
    explicit EventPlayer(const ql::Vector& sourcePosition) : sourcePosition(sourcePosition) {
        setType("eventPlayer");
    }
    ql::Vector sourcePosition;
};

/// Restart the current level (death or the restart key).
class EventReload : public ql::Event {
public:
    EventReload() { setType("reload"); }
};

/// The player touched a spike.
class EventSpike : public ql::Event {
public:
    EventSpike() { setType("spike"); }
};

#endif
