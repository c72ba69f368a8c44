#ifndef ACTOR_SCENE_H
#define ACTOR_SCENE_H

// Scene building for the actor scenario tests: a headless engine with the
// real sprites and sounds, plain blocks to stand on, and witnesses that
// record what was broadcast and what was played.

#include "EngineEvents.h"
#include "GameManager.h"
#include "Keys.h"
#include "Object.h"
#include "ResourceManager.h"
#include "StartupResources.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace actors {

/// A test-only SOLID (or SOFT) rectangle of any size, counting the
/// collision events it receives.
class Block : public ql::Object {
public:
    Block(const ql::Vector& position, float width, float height, ql::Solidity solidity = ql::SOLID) {
        setType("Block");
        setBox(ql::Box(ql::Vector(0, 0), width, height));
        setPosition(position);
        setSolidity(solidity);
    }
    int eventHandler(const ql::Event* event) override {
        if (event->getType() == ql::EventCollision::TYPE) ++collisions;
        return 0;
    }
    int collisions = 0;
};

/// Records the type of every event it receives. GHOST: it never collides.
class EventLog : public ql::Object {
public:
    EventLog() {
        setType("EventLog");
        setSolidity(ql::GHOST);
    }
    int eventHandler(const ql::Event* event) override {
        types.push_back(event->getType());
        return 0;
    }
    int count(const std::string& type) const {
        return static_cast<int>(std::count(types.begin(), types.end(), type));
    }
    std::vector<std::string> types;
};

/// The engine started headless with every start-up sprite and sound (and
/// "jump"), an EventLog first in the world and the sounds played recorded.
class Scene {
public:
    Scene() : keys(testsupport::startHeadless()) {
        StartupResources::loadResources();
        ql::ResourceManager& resources = ql::ResourceManager::getInstance();
        resources.loadSound("Resources/sounds/350898__wend-larro__jump-c-08.wav", "jump");
        resources.setSoundObserver([this](const std::string& name) { sounds.push_back(name); });
        events = std::make_unique<EventLog>();
    }
    ~Scene() { ql::ResourceManager::getInstance().setSoundObserver(nullptr); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void run(int frames) {
        for (int i = 0; i < frames; ++i) ql::GameManager::getInstance().frame();
    }
    int soundCount(const std::string& name) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    /// Objects of that type now in the world.
    static std::vector<ql::Object*> objectsOfType(const std::string& type) {
        std::vector<ql::Object*> found;
        const ql::ObjectArray all = ql::WorldManager::getInstance().getAllObjects();
        for (int i = 0; i < all.getCount(); ++i)
            if (all[i]->getType() == type) found.push_back(all[i]);
        return found;
    }
    static bool inWorld(const ql::Object* object) {
        return ql::WorldManager::getInstance().getAllObjects().contains(object);
    }

    ql::ScriptedInputSource& keys;
    std::vector<std::string> sounds;
    std::unique_ptr<EventLog> events;
};

} // namespace actors

#endif
