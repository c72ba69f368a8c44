#include "Player.h"

#include "DisplayManager.h"
#include "EngineEvents.h"
#include "GameEvents.h"
#include "Keys.h"
#include "KillPlayer.h"
#include "LogManager.h"
#include "Physics.h"
#include "ResourceManager.h"
#include "WorldManager.h"

#include <cmath>
#include <limits>

namespace {
constexpr const char* PLAYER_SPRITE = "player";
} // namespace

Player::Player() : walking(0), airborne(false), horizontalSpeed(0.0f), verticalSpeed(0.0f), adjustDepth(0) {
    setSpriteCentered(false);
    if (ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite(PLAYER_SPRITE)) {
        setSprite(sprite);
        setSpriteSlowdown(0);
    } else {
        ql::LogManager::getInstance().writeLog("Player::Player(): Warning! Sprite '%s' not found",
                                               PLAYER_SPRITE);
    }
    const float rows = static_cast<float>(ql::DisplayManager::getInstance().getRows());
    setPosition(ql::Vector(7.0f, rows * 0.5f));
    setAltitude(3);
    setType("Player");
}

void Player::stop() {
    horizontalSpeed = 0;
    verticalSpeed = 0;
}

void Player::resetMotion() {
    stop();
    walking = 0;
    airborne = false;
    adjustDepth = 0;
}

int Player::eventHandler(const ql::Event* event) {
    if (event->hasType(ql::EventKeyboard::TYPE)) return handleKeyboard(event);
    if (event->hasType(ql::EventStep::TYPE)) return handleStep();
    if (event->hasType(EventSpike::TYPE)) {
        killPlayer();
        return 1;
    }
    if (event->hasType(ql::EventCollision::TYPE)) return handleCollision(event);
    return 0;
}

int Player::handleKeyboard(const ql::Event* event) {
    const auto* keyboard = static_cast<const ql::EventKeyboard*>(event);
    const int key = keyboard->key;
    const int action = keyboard->action;
    ql::WorldManager& world = ql::WorldManager::getInstance();
    if (key == ql::key::A) {
        if (action == ql::KEY_HELD) {
            // Not the mirror of D: A keeps subtracting while the speed is still >= -1.05.
            if (horizontalSpeed >= -WALK_LIMIT) horizontalSpeed -= WALK_ACCELERATION;
            walking = 1;
        } else if (action == ql::KEY_RELEASE) {
            walking = 0;
        }
    } else if (key == ql::key::D) {
        if (action == ql::KEY_HELD) {
            if (horizontalSpeed < WALK_LIMIT) horizontalSpeed += WALK_ACCELERATION;
            walking = 1;
        } else if (action == ql::KEY_RELEASE) {
            walking = 0;
        }
    } else if (key == ql::key::F) {
        if (action == ql::KEY_PRESS || action == ql::KEY_RELEASE || action == ql::KEY_HELD) {
            const EventCubeMove push(1.0f);
            world.broadcast(push);
        }
    } else if (key == ql::key::L) {
        if (action == ql::KEY_RELEASE) {
            const EventReload reload;
            world.broadcast(reload);
        }
    } else if (key == ql::key::SPACE) {
        if ((action == ql::KEY_PRESS || action == ql::KEY_HELD) && !airborne) {
            verticalSpeed = JUMP_SPEED;
            airborne = true;
            ql::ResourceManager::getInstance().playSound("jump");
        }
    }
    return 1;
}

namespace {

// 4 - |speed| truncated toward zero, worked out in double: in float a speed
// left over from reversing (a few 1e-8) would round 4 - |speed| up to 4. A belt
// can build the speed up without bound (even to infinity), so the result is
// held inside int's range instead of overflowing the conversion.
int walkSlowdown(float speed) {
    const double slowdown = 4.0 - std::fabs(static_cast<double>(speed));
    if (!(slowdown > static_cast<double>(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    return static_cast<int>(slowdown);
}

} // namespace

int Player::handleStep() {
    if (walking == 0) {
        if (horizontalSpeed > 0.0f) {
            horizontalSpeed =
                horizontalSpeed < WALK_ACCELERATION ? 0.0f : horizontalSpeed - WALK_ACCELERATION;
        } else {
            horizontalSpeed =
                horizontalSpeed > -WALK_ACCELERATION ? 0.0f : horizontalSpeed + WALK_ACCELERATION;
        }
    }
    if (horizontalSpeed != 0.0f) tryMove(0.0f, horizontalSpeed);

    // Faster walking animates faster; a stopped player keeps its frame.
    if (horizontalSpeed == 0.0f)
        setSpriteSlowdown(0);
    else
        setSpriteSlowdown(walkSlowdown(horizontalSpeed));

    // Gravity every step, also on a floor: the floor stops the fall at once.
    verticalSpeed += PLAYER_GRAVITY;
    airborne = true;
    tryMove(verticalSpeed, 0.0f);

    const EventPlayer announce(getPosition());
    ql::WorldManager::getInstance().broadcast(announce);
    return 1;
}

// The player's copy of the movement rules (the cube and the two-way enemy
// keep their own): its width counts at the right edge; a refused fall or rise
// clears airborne, as a landing does; and only its collision handling has the
// case of a tall, narrow obstacle inside its width.
int Player::tryMove(float vertical, float horizontal) {
    const ql::DisplayManager& display = ql::DisplayManager::getInstance();
    const ql::Vector position = getPosition();
    const ql::Box& box = getBox();
    if (vertical != 0.0f) {
        const float newY = position.y + vertical;
        if (newY >= 0.0f && newY + box.vertical < static_cast<float>(display.getRows()))
            return ql::WorldManager::getInstance().moveObject(this, ql::Vector(position.x, newY));
        // The screen's top and bottom edges act as a ceiling and a floor.
        verticalSpeed = 0.0f;
        airborne = false;
        return -1;
    }
    if (horizontal != 0.0f) {
        const float newX = position.x + horizontal;
        if (newX >= 0.0f && newX + box.horizontal < static_cast<float>(display.getColumns()))
            return ql::WorldManager::getInstance().moveObject(this, ql::Vector(newX, position.y));
        horizontalSpeed = 0.0f;
        return -1;
    }
    return -1;
}

void Player::adjust(float vertical, float horizontal) {
    // Overlapping obstacles can push the player back and forth for ever; stop nesting.
    if (adjustDepth >= MAX_ADJUST_DEPTH) return;
    ++adjustDepth;
    tryMove(vertical, horizontal);
    --adjustDepth;
}

int Player::handleCollision(const ql::Event* event) {
    const auto* collision = static_cast<const ql::EventCollision*>(event);
    const ql::Object* other = collision->other;
    if (other->getSolidity() != ql::SOLID) return 0;

    // Compared from where the player stood before the move.
    const ql::Vector position = getPosition();
    const float x = position.x;
    const float y = position.y;
    const float w = getBox().horizontal;
    const float h = getBox().vertical;
    const float ox = other->getPosition().x;
    const float oy = other->getPosition().y;
    const float ow = other->getBox().horizontal;
    const float oh = other->getBox().vertical;

    if (ox >= x && x + w >= ox + ow && y > oy && oy + oh > y + h) {
        // A tall, narrow obstacle inside the player's width: step out on the
        // side the player came from.
        if (horizontalSpeed < 0.0f) {
            adjust(0.0f, ((ox + ow) - x) + CONTACT_GAP);
            horizontalSpeed = 0.0f;
        } else {
            // Judged before the step out: a belt met on the way changes the speed.
            const bool walkingRight = horizontalSpeed > 0.0f;
            adjust(0.0f, (ox - (x + w)) - CONTACT_GAP);
            if (walkingRight) horizontalSpeed = 0.0f;
        }
    } else if (oy > y + h) {
        adjust((oy - (y + h)) - CONTACT_GAP, 0.0f);
        verticalSpeed = 0.0f;
        airborne = false;
    } else if (y > oy + oh) {
        adjust(((oy + oh) - y) + CONTACT_GAP, 0.0f);
        verticalSpeed = 0.0f;
    } else {
        if (horizontalSpeed > 0.0f) {
            const float gap = ox - (x + w);
            if (gap > 0.0f) adjust(0.0f, gap - CONTACT_GAP);
        } else {
            const float gap = (ox + ow) - x;
            if (gap < 0.0f) adjust(0.0f, gap + CONTACT_GAP);
        }
        horizontalSpeed = 0.0f;
    }
    return 1;
}
