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

    /// Names the kind of object ("Player", "Wall"): others recognise it by this.
    void setType(const std::string& newType) { type = newType; }
    /// The kind of object, as setType gave it; empty by default.
    const std::string& getType() const { return type; }
    /// Where the object stands, in cells: its box's corner is relative to it.
    const Vector& getPosition() const { return position; }
    /// Sets the box, relative to the position, in cells (1 × 1 at (0, 0) by default).
    /// setSprite sets it to the sprite's size: call setBox after setSprite to keep another.
    void setBox(const Box& newBox);
    /// The box, relative to the position (worldBox places it).
    const Box& getBox() const { return box; }

    /// speed = |v|; direction = v / |v|, or v itself when |v| is 0.
    void setVelocity(const Vector& velocity);
    /// The velocity's direction: a unit vector, or (0, 0) when still.
    Vector getDirection() const { return direction; }
    /// The velocity's length, in cells per step (frame).
    float getSpeed() const { return speed; }
    /// Where one frame of the velocity would take the object.
    Vector nextPosition() const;

    /// Points at a sprite (not owned) and sizes the box to it; null clears it.
    void setSprite(Sprite* newSprite);
    /// The sprite drawn (not owned: the resource manager's), or null.
    Sprite* getSprite() const { return sprite; }
    /// Shows each frame of the sprite for this many draws; 0 (the default) stops the animation.
    void setSpriteSlowdown(int value) { spriteSlowdown = value; }
    /// Draws per sprite frame; 0 when the animation stands still.
    int getSpriteSlowdown() const { return spriteSlowdown; }
    /// Shows this frame of the sprite next (an index out of range draws nothing).
    void setSpriteIndex(int value) { spriteIndex = value; }
    /// Back to the first frame with nothing counted towards the next, as a
    /// new object starts its animation.
    void resetAnimation() {
        spriteIndex = 0;
        slowdownCount = 0;
    }
    /// The sprite frame the next draw shows.
    int getSpriteIndex() const { return spriteIndex; }
    /// True draws the sprite centred on the position; false (the default) with its top-left corner there.
    void setSpriteCentered(bool value) { spriteCentered = value; }
    /// Whether the sprite is drawn centred on the position.
    bool getSpriteCentered() const { return spriteCentered; }
    /// A frame character that draw leaves out; 0 draws every character.
    void setTransparency(char value) { transparency = value; }
    /// The character draw leaves out; 0 when it draws all of them.
    char getTransparency() const { return transparency; }
    /// The drawing layer, 0 to MAX_ALTITUDE (default 2): higher layers are drawn over lower ones;
    /// an object outside 0..MAX_ALTITUDE is never drawn.
    void setAltitude(int value) { altitude = value; }
    /// The drawing layer (setAltitude).
    int getAltitude() const { return altitude; }
    /// How the object takes part in collisions (SOLID by default).
    void setSolidity(Solidity value) { solidity = value; }
    /// How the object takes part in collisions.
    Solidity getSolidity() const { return solidity; }
    /// Objects are made with new and the world deletes those left at its
    /// shutDown. One that lives elsewhere (a member of another object, static
    /// storage, a tool's own probe) says so here: the world then only takes it
    /// out of its list.
    void setOwnedByWorld(bool value) { ownedByWorld = value; }
    /// True (the default) when the world deletes the object at its shutDown.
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
