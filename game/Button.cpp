/*
 * A button broadcasts one EventButton per stored trigger position twice: when a collision first
 * presses it, and when it comes up after releaseDelay step events with no contact. Collisions
 * reset the idle count and step events advance it.
 */
#include "Button.h"

#include "EngineEvents.h"
#include "GameEvents.h"
#include "LogManager.h"
#include "ResourceManager.h"
#include "Sprite.h"
#include "WorldManager.h"

Button::Button() : releaseDelay(0), pressed(false), stepsSinceContact(0) {
    ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite("button");
    if (sprite) {
        setSprite(sprite);
        setSpriteSlowdown(0);
    } else {
        ql::LogManager::getInstance().writeLog("Button::Button(): Warning! Sprite '%s' not found", "button");
    }
    setSpriteCentered(false);
    setAltitude(1);
    setType("Button");
    setSolidity(ql::SOFT);
}

int Button::addTrigger(const ql::Vector& position) {
    // A full button refuses the position and returns -1, so the trigger list never exceeds
    // MAX_TRIGGERS.
    if (static_cast<int>(triggers.size()) >= MAX_TRIGGERS) return -1;
    triggers.push_back(position);
    return 0;
}

void Button::broadcastTriggers() const {
    ql::WorldManager& world = ql::WorldManager::getInstance();
    // Each broadcast completes before the next begins, in file order.
    for (const ql::Vector& trigger : triggers) world.broadcast(EventButton(trigger));
}

int Button::eventHandler(const ql::Event* event) {
    if (event->hasType(ql::EventCollision::TYPE)) {
        // While the button is already down, contact only restarts the idle count. It sends no
        // second broadcast and returns 0.
        if (pressed) {
            stepsSinceContact = 0;
            return 0;
        }
        broadcastTriggers();
        stepsSinceContact = 0;
        setSpriteIndex(1);
        pressed = true;
        ql::ResourceManager::getInstance().playSound("button");
        return 1;
    }
    if (event->hasType(ql::EventStep::TYPE)) {
        // With releaseDelay 2 and no further contact, the step events see counts 0, 1 and 2, and
        // the third one raises the button.
        if (stepsSinceContact == releaseDelay && pressed) {
            setSpriteIndex(0);
            pressed = false;
            ql::ResourceManager::getInstance().playSound("button");
            broadcastTriggers();
        }
        // Wraps instead of overflowing after 2^31 idle steps.
        stepsSinceContact = static_cast<int>(static_cast<unsigned>(stepsSinceContact) + 1u);
        return 1;
    }
    return 0;
}
