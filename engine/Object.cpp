/*
 * Holds a game object's position, box, motion and sprite animation, and keeps the world manager
 * aware of each object and where it is. Construction registers the object and destruction removes
 * it. Every change of position, box or sprite, and every assignment, calls objectPlaced so the
 * world can update what it tracks. draw shows the current frame through the display manager and
 * then advances the animation.
 */
#include "Object.h"

#include "DisplayManager.h"
#include "Sprite.h"
#include "WorldManager.h"

#include <cmath>

namespace ql {

Object::Object()
    : type("Object"),
      box(Vector(0, 0), 1, 1),
      speed(0),
      sprite(nullptr),
      spriteCentered(false),
      spriteIndex(0),
      spriteSlowdown(0),
      slowdownCount(0),
      altitude(2),
      solidity(SOLID),
      transparency(0),
      ownedByWorld(true) {
    WorldManager::getInstance().insertObject(this);
}

Object::~Object() {
    WorldManager::getInstance().removeObject(this);
}

Object& Object::operator=(const Object& other) {
    type = other.type;
    box = other.box;
    position = other.position;
    direction = other.direction;
    speed = other.speed;
    sprite = other.sprite;
    spriteCentered = other.spriteCentered;
    spriteIndex = other.spriteIndex;
    spriteSlowdown = other.spriteSlowdown;
    slowdownCount = other.slowdownCount;
    altitude = other.altitude;
    solidity = other.solidity;
    transparency = other.transparency;
    // Who deletes an object depends on where it lives, not on what it holds:
    // a member given a heap object's fields must stay out of the world's hands.
    WorldManager::getInstance().objectPlaced(this);
    return *this;
}

void Object::setPosition(const Vector& newPosition) {
    position = newPosition;
    WorldManager::getInstance().objectPlaced(this);
}

void Object::setBox(const Box& newBox) {
    box = newBox;
    WorldManager::getInstance().objectPlaced(this);
}

int Object::eventHandler(const Event*) {
    return 0;
}

void Object::setVelocity(const Vector& velocity) {
    // Velocity is split into a unit direction and its length: (3, 4) gives speed 5 and direction
    // (0.6, 0.8). A zero velocity gives speed 0 and stores (0, 0) as the direction, which avoids
    // dividing by zero.
    speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    direction = speed > 0 ? Vector(velocity.x / speed, velocity.y / speed) : velocity;
}

Vector Object::nextPosition() const {
    // The position one step ahead at the current speed; the object itself does not move.
    return Vector(direction.x * speed + position.x, direction.y * speed + position.y);
}

void Object::setSprite(Sprite* newSprite) {
    sprite = newSprite;
    // A null sprite leaves the box unchanged, so the world is not told anything.
    if (sprite) {
        box.horizontal = static_cast<float>(sprite->getWidth());
        box.vertical = static_cast<float>(sprite->getHeight());
        WorldManager::getInstance().objectPlaced(this);
    }
}

void Object::draw() {
    if (!sprite) return;

    // The frame shown is the one at spriteIndex before this draw's animation step.
    const Frame& frame = sprite->frameAt(spriteIndex);
    DisplayManager::getInstance().drawFrame(position, frame, spriteCentered, sprite->getColor(),
                                            transparency);

    // With spriteSlowdown 3, the frame advances on every third draw, and 0 freezes the animation.
    // After the last frame the index wraps to 0.
    if (spriteSlowdown == 0) return;
    if (++slowdownCount >= spriteSlowdown) {
        slowdownCount = 0;
        if (++spriteIndex >= sprite->getFrameCount()) spriteIndex = 0;
    }
}

} // namespace ql
