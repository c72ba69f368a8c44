#include "Cube.h"

#include "DisplayManager.h"
#include "EngineEvents.h"
#include "GameEvents.h"
#include "LogManager.h"
#include "Physics.h"
#include "ResourceManager.h"
#include "WorldManager.h"

namespace {
constexpr const char* CUBE_SPRITE = "cube";
} // namespace

Cube::Cube() : horizontalSpeed(0.0f), verticalSpeed(0.0f), adjustDepth(0) {
    if (ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite(CUBE_SPRITE)) {
        setSprite(sprite);
        setSpriteSlowdown(0);
    } else {
        ql::LogManager::getInstance().writeLog("Cube::Cube(): Warning! Sprite '%s' not found", CUBE_SPRITE);
    }
    setAltitude(3);
    setSpriteCentered(false);
    setType("Cube");
    const float rows = static_cast<float>(ql::DisplayManager::getInstance().getRows());
    setPosition(ql::Vector(7.0f, rows * 0.5f));
    setSolidity(ql::SOLID);
}

int Cube::eventHandler(const ql::Event* event) {
    if (event->hasType(ql::EventStep::TYPE)) return handleStep();
    if (event->hasType(EventCubeMove::TYPE)) return handlePush(event);
    if (event->hasType(EventPlayer::TYPE)) {
        lastPlayerPosition = static_cast<const EventPlayer*>(event)->sourcePosition;
        return 0;
    }
    if (event->hasType(ql::EventCollision::TYPE)) return handleCollision(event);
    return 0;
}

int Cube::handleStep() {
    // Friction comes before the move, in double precision: speed 1.0 moves 0.94 first.
    if (horizontalSpeed > 0.0f) {
        horizontalSpeed = horizontalSpeed < CUBE_FRICTION
                              ? 0.0f
                              : static_cast<float>(static_cast<double>(horizontalSpeed) - CUBE_FRICTION);
        if (horizontalSpeed != 0.0f) tryMove(0.0f, horizontalSpeed);
    } else if (horizontalSpeed > -CUBE_FRICTION) {
        horizontalSpeed = 0.0f;
    } else {
        horizontalSpeed = static_cast<float>(static_cast<double>(horizontalSpeed) + CUBE_FRICTION);
        if (horizontalSpeed != 0.0f) tryMove(0.0f, horizontalSpeed);
    }

    verticalSpeed = static_cast<float>(static_cast<double>(verticalSpeed) + CUBE_GRAVITY);
    tryMove(verticalSpeed, 0.0f);
    return 1;
}

int Cube::handlePush(const ql::Event* event) {
    const float pushSpeed = static_cast<const EventCubeMove*>(event)->pushSpeed;
    const float p = lastPlayerPosition.x;
    const float x = getPosition().x;
    const float w = getBox().horizontal;
    // Heights are not compared: only the player's column matters.
    if (x - w - 1.0f <= p && p < x) {
        horizontalSpeed = pushSpeed;
        return 1;
    }
    if (x + w < p && p < x + 2.0f * w) {
        horizontalSpeed = -pushSpeed;
        return 1;
    }
    return 0;
}

// The cube's copy of the movement rules (the player and the two-way enemy
// keep their own): its width does not count at the right edge, so it slides
// partly off the screen, and it has no airborne state; its collision handling
// is the player's without the tall-obstacle case.
int Cube::tryMove(float vertical, float horizontal) {
    const ql::DisplayManager& display = ql::DisplayManager::getInstance();
    const ql::Vector position = getPosition();
    if (vertical != 0.0f) {
        const float newY = position.y + vertical;
        if (newY >= 0.0f && newY + getBox().vertical < static_cast<float>(display.getRows()))
            return ql::WorldManager::getInstance().moveObject(this, ql::Vector(position.x, newY));
        verticalSpeed = 0.0f;
        return -1;
    }
    if (horizontal != 0.0f) {
        const float newX = position.x + horizontal;
        // The width is not counted: a cube may slide partly past the right edge.
        if (newX >= 0.0f && newX < static_cast<float>(display.getColumns()))
            return ql::WorldManager::getInstance().moveObject(this, ql::Vector(newX, position.y));
        horizontalSpeed = 0.0f;
        return -1;
    }
    return -1;
}

void Cube::adjust(float vertical, float horizontal) {
    // Overlapping obstacles can push the cube back and forth for ever; stop nesting.
    if (adjustDepth >= MAX_ADJUST_DEPTH) return;
    ++adjustDepth;
    tryMove(vertical, horizontal);
    --adjustDepth;
}

int Cube::handleCollision(const ql::Event* event) {
    const auto* collision = static_cast<const ql::EventCollision*>(event);
    const ql::Object* other = collision->other;
    if (other->getSolidity() != ql::SOLID) return 0;

    // Compared from where the cube stood before the move.
    const float x = getPosition().x;
    const float y = getPosition().y;
    const float w = getBox().horizontal;
    const float h = getBox().vertical;
    const float ox = other->getPosition().x;
    const float oy = other->getPosition().y;
    const float ow = other->getBox().horizontal;
    const float oh = other->getBox().vertical;

    if (oy > y + h) {
        adjust((oy - (y + h)) - CONTACT_GAP, 0.0f);
        verticalSpeed = 0.0f;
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
