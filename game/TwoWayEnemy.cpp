#include "TwoWayEnemy.h"

#include "DisplayManager.h"
#include "EngineEvents.h"
#include "GameEvents.h"
#include "GameManager.h"
#include "KillPlayer.h"
#include "LogManager.h"
#include "Physics.h"
#include "Player.h"
#include "ResourceManager.h"
#include "WorldManager.h"

namespace {
constexpr const char* ENEMY_SPRITE = "twowayenemy";
} // namespace

TwoWayEnemy::TwoWayEnemy() : verticalSpeed(0.0f), patrolDirection(1), defeated(false) {
    setSpriteCentered(false);
    if (ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite(ENEMY_SPRITE)) {
        setSprite(sprite);
        setSpriteSlowdown(5);
    } else {
        ql::LogManager::getInstance().writeLog("twowayenemy::twowayenemy(): Warning! Sprite '%s' not found",
                                               ENEMY_SPRITE);
    }
    const float rows = static_cast<float>(ql::DisplayManager::getInstance().getRows());
    setPosition(ql::Vector(7.0f, rows * 0.5f));
    setAltitude(1);
    setType("TwoWayEnemy");
}

int TwoWayEnemy::eventHandler(const ql::Event* event) {
    // A defeated enemy is deaf, even to the rest of a broadcast under way.
    if (defeated) return 0;
    if (event->hasType(ql::EventStep::TYPE)) return handleStep();
    if (event->hasType(EventSpike::TYPE)) {
        // A spike always comes with a death that has restarted the level by
        // now, so this enemy belongs to the level being replaced; unless the
        // restart that built it is the one this death shares.
        if (restartFrame != ql::GameManager::getInstance().getStepCount()) defeat();
        return 1;
    }
    if (event->hasType(ql::EventCollision::TYPE)) return handleCollision(event);
    return 0;
}

void TwoWayEnemy::defeat() {
    ql::WorldManager::getInstance().removeObject(this);
    defeated = true;
}

int TwoWayEnemy::handleStep() {
    // Limits are inclusive and tested before the move: one cell past each, one step to turn.
    if (patrolDirection == 1) {
        if (rightLimit.x >= getPosition().x)
            tryMove(0.0f, PATROL_STEP);
        else
            patrolDirection = -1;
    } else {
        if (getPosition().x >= leftLimit.x)
            tryMove(0.0f, -PATROL_STEP);
        else
            patrolDirection = 1;
    }
    verticalSpeed = static_cast<float>(static_cast<double>(verticalSpeed) + CUBE_GRAVITY);
    tryMove(verticalSpeed, 0.0f);
    return 1;
}

// The walker's copy of the movement rules (the player and the cube keep their
// own): it walks a fixed PATROL_STEP, so a refused step changes nothing and
// the patrol keeps its direction; its width does not count at the right edge,
// as for a cube; and it never shifts itself after a blocked move: the world
// refuses the move, and a landing only stops its fall.
int TwoWayEnemy::tryMove(float vertical, float horizontal) {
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
        if (newX >= 0.0f && newX < static_cast<float>(display.getColumns()))
            return ql::WorldManager::getInstance().moveObject(this, ql::Vector(newX, position.y));
        return -1;
    }
    return -1;
}

int TwoWayEnemy::handleCollision(const ql::Event* event) {
    const auto* collision = static_cast<const ql::EventCollision*>(event);
    ql::Object* player = nullptr;
    if (collision->mover->getType() == "Player")
        player = collision->mover;
    else if (collision->other->getType() == "Player")
        player = collision->other;

    if (player) {
        Player* target = static_cast<Player*>(player);
        // The player has already set itself down 0.01 above when it came from above.
        if (getPosition().y > target->getPosition().y + target->getBox().vertical) {
            target->verticalSpeed = JUMP_SPEED;
            target->airborne = true;
            ql::ResourceManager::getInstance().playSound("spring");
            defeat();
        } else {
            killPlayer();
        }
    }

    const ql::Object* other = collision->other;
    if (other->getSolidity() != ql::SOLID) return 0;
    if (other->getPosition().y > getPosition().y && verticalSpeed > 0.0f) verticalSpeed = 0.0f;
    return 1;
}
