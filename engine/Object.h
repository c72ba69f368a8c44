#ifndef QL_OBJECT_H
#define QL_OBJECT_H

#include "Box.h"
#include "Vector.h"

#include <string>

namespace ql {

class Event;
class Sprite;

/// How an object takes part in collisions.
/// SOLID: stops and is stopped by other SOLID objects.
/// SOFT: collides (both parties get events) but never stops or is stopped.
/// GHOST: never collides and is never found as an obstacle.
enum Solidity { SOLID = 0, SOFT = 1, GHOST = 2 };

/// Highest drawing layer; layers 0..MAX_ALTITUDE are drawn, lowest first.
constexpr int MAX_ALTITUDE = 4;

/// Everything that lives in the world. The constructor enters the object at
/// the end of the world's list (silently not, when 5000 objects are already
/// there) and the destructor takes it out again.
class Object {
public:
    Object();
    virtual ~Object();

    /// Copies the fields that describe the object (type, box, position,
    /// velocity, sprite and animation, altitude, solidity, transparency).
    /// World membership and ownership stay each object's own.
    Object& operator=(const Object& other);
    Object(const Object&) = delete;

    /// Sets the position with no collision test; moves that must respect
    /// collisions go through WorldManager::moveObject.
    virtual void setPosition(const Vector& newPosition);
    /// Answers an event; nonzero when handled. The base handles nothing.
    virtual int eventHandler(const Event* event);
    /// Draws the current sprite frame and advances the animation.
    virtual void draw();

    void setType(const std::string& newType) { type = newType; }
    const std::string& getType() const { return type; }
    const Vector& getPosition() const { return position; }
    void setBox(const Box& newBox);
    const Box& getBox() const { return box; }

    /// speed = |v|; direction = v / |v|, or v itself when |v| is 0.
    void setVelocity(const Vector& velocity);
    Vector getDirection() const { return direction; }
    float getSpeed() const { return speed; }
    /// Where one frame of the velocity would take the object.
    Vector nextPosition() const;

    /// Points at a sprite (not owned) and sizes the box to it; null clears it.
    void setSprite(Sprite* newSprite);
    Sprite* getSprite() const { return sprite; }
    void setSpriteSlowdown(int value) { spriteSlowdown = value; }
    int getSpriteSlowdown() const { return spriteSlowdown; }
    void setSpriteIndex(int value) { spriteIndex = value; }
    /// Back to the first frame with nothing counted towards the next, as a
    /// new object starts its animation.
    void resetAnimation() {
        spriteIndex = 0;
        slowdownCount = 0;
    }
    int getSpriteIndex() const { return spriteIndex; }
    void setSpriteCentered(bool value) { spriteCentered = value; }
    bool getSpriteCentered() const { return spriteCentered; }
    /// A frame character that draw leaves out; 0 draws every character.
    void setTransparency(char value) { transparency = value; }
    char getTransparency() const { return transparency; }
    void setAltitude(int value) { altitude = value; }
    int getAltitude() const { return altitude; }
    void setSolidity(Solidity value) { solidity = value; }
    Solidity getSolidity() const { return solidity; }
    /// Objects are made with new and the world deletes those left at its
    /// shutDown. One that lives elsewhere (a member of another object, static
    /// storage, a tool's own probe) says so here: the world then only takes it
    /// out of its list.
    void setOwnedByWorld(bool value) { ownedByWorld = value; }
    bool isOwnedByWorld() const { return ownedByWorld; }

private:
    friend class WorldManager;

    std::string type;
    Box box;
    Vector position;
    Vector direction;
    float speed;
    Sprite* sprite;
    bool spriteCentered;
    int spriteIndex;
    int spriteSlowdown;
    int slowdownCount;
    int altitude;
    Solidity solidity;
    char transparency;
    bool ownedByWorld;
    /// Kept by the world: at least how often its list holds this object (a
    /// list emptied at start-up is not counted down), so 0 means surely not
    /// in the world and a removal need not search the list.
    int worldEntries = 0;
};

} // namespace ql

#endif
