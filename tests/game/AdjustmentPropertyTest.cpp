// However the player and the cubes come to overlap SOLID things (walls and
// platforms switched on around them, spawns inside walls, cubes stacked into
// each other), every frame ends, and moveObject calls never nest deeper than
// a mover's own move plus its bounded adjustments. Thousands of seeded random
// arrangements; a failure names the seed, which rebuilds the arrangement.
#include "ActorScene.h"

#include "Belt.h"
#include "Cube.h"
#include "GameEvents.h"
#include "HorizontalWall.h"
#include "MovingPlatform.h"
#include "MovingWall.h"
#include "Physics.h"
#include "Player.h"
#include "Spike.h"
#include "Spring.h"
#include "TwoWayEnemy.h"
#include "VerticalWall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

/// A mover's own move (depth 1) and at most MAX_ADJUST_DEPTH corrections
/// nested inside it; nothing else moves from within a collision.
constexpr int DEPTH_BOUND = 1 + MAX_ADJUST_DEPTH;
/// Arrangements per kind.
constexpr int ARRANGEMENTS = 2000;
/// moveObject calls in one frame per object that moves itself: its walking
/// and falling moves and their corrections. The most seen in 60,000 random
/// arrangements is 26; an explosion of corrections (obstacles handing a mover
/// back and forth, each branching) goes far past it.
constexpr long long CALLS_PER_MOVER = 64;
constexpr int FRAMES_BEFORE = 3;
constexpr int FRAMES_AFTER = 12;

class Random {
public:
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t below(uint32_t bound) { return static_cast<uint32_t>(word() % bound); }
    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(word() >> 40) / static_cast<float>(1ull << 24);
    }
    bool chance(uint32_t percent) { return below(100) < percent; }

private:
    uint64_t word() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state;
};

enum Kind { WALLS_APPEAR, SPAWN_INSIDE, CUBE_STACKS };

/// One arrangement: its objects (deleted with it), the movers and the
/// positions of the switched walls and platforms.
struct Arrangement {
    std::vector<std::unique_ptr<ql::Object>> objects;
    std::vector<ql::Vector> switches;
    Player* player = nullptr;

    int movers() const {
        int count = 0;
        for (const auto& object : objects) {
            const std::string& type = object->getType();
            if (type == "Player" || type == "Cube" || type == "TwoWayEnemy") ++count;
        }
        return count;
    }

    template <typename T, typename... Args>
    T* add(const ql::Vector& position, Args... args) {
        auto object = std::make_unique<T>(args...);
        object->setPosition(position);
        T* raw = object.get();
        objects.push_back(std::move(object));
        return raw;
    }
};

ql::Vector near(Random& random, const ql::Vector& centre, float reach) {
    return ql::Vector(centre.x + random.between(-reach, reach), centre.y + random.between(-reach, reach));
}

// Something switched off, placed over a mover, to be switched on later.
void addSwitched(Arrangement& scene, Random& random, const ql::Vector& around) {
    const ql::Vector at = near(random, around, 3.0f);
    const int length = 1 + static_cast<int>(random.below(10));
    if (random.chance(50))
        scene.add<MovingWall>(at, length)->setInvisible(true);
    else
        scene.add<MovingPlatform>(at, length)->setInvisible(true);
    scene.switches.push_back(at);
}

// A SOLID or SOFT obstacle of any kind the levels have, near a point.
void addObstacle(Arrangement& scene, Random& random, const ql::Vector& around, float reach) {
    const ql::Vector at = near(random, around, reach);
    switch (random.below(8)) {
    case 0: scene.add<HorizontalWall>(at, 1 + static_cast<int>(random.below(20))); break;
    case 1: scene.add<VerticalWall>(at, 2 + static_cast<int>(random.below(10))); break;
    case 2: scene.add<actors::Block>(at, at, random.between(0.5f, 6), random.between(0.5f, 6)); break;
    case 3: scene.add<Spike>(at, static_cast<int>(random.below(3)) - 1); break;
    case 4: scene.add<Spring>(at, random.between(-1.5f, 0)); break;
    case 5: scene.add<Belt>(at, random.between(-0.5f, 0.5f)); break;
    case 6: {
        TwoWayEnemy* enemy = scene.add<TwoWayEnemy>(at);
        enemy->leftLimit = ql::Vector(at.x - 4, at.y);
        enemy->rightLimit = ql::Vector(at.x + 4, at.y);
        break;
    }
    default: scene.add<Cube>(at); break;
    }
}

void build(Arrangement& scene, Random& random, Kind kind) {
    scene.add<HorizontalWall>(ql::Vector(0, 21), 80);
    const ql::Vector spot(random.between(6, 70), random.between(6, 18));
    switch (kind) {
    case WALLS_APPEAR: {
        scene.player = scene.add<Player>(spot);
        const int cubes = static_cast<int>(random.below(5));
        for (int i = 0; i < cubes; ++i) scene.add<Cube>(near(random, spot, 6));
        const int switched = 1 + static_cast<int>(random.below(6));
        for (int i = 0; i < switched; ++i) addSwitched(scene, random, near(random, spot, 4));
        break;
    }
    case SPAWN_INSIDE: {
        const int obstacles = 3 + static_cast<int>(random.below(8));
        for (int i = 0; i < obstacles; ++i) addObstacle(scene, random, spot, 5);
        // The movers arrive after the obstacles, right inside them.
        scene.player = scene.add<Player>(near(random, spot, 1.5f));
        const int cubes = static_cast<int>(random.below(5));
        for (int i = 0; i < cubes; ++i) scene.add<Cube>(near(random, spot, 2.5f));
        if (random.chance(50)) addSwitched(scene, random, spot);
        break;
    }
    case CUBE_STACKS: {
        const int stacks = 1 + static_cast<int>(random.below(4));
        for (int s = 0; s < stacks; ++s) {
            float x = spot.x + random.between(-8, 8);
            float y = 19.0f;
            const int height = 2 + static_cast<int>(random.below(7));
            for (int i = 0; i < height; ++i) {
                scene.add<Cube>(ql::Vector(x, y));
                // Less than a cube's height apart: stacked into each other.
                y -= random.between(0.3f, 2.5f);
                x += random.between(-1.5f, 1.5f);
            }
        }
        scene.player = scene.add<Player>(near(random, spot, 3));
        if (random.chance(60)) addSwitched(scene, random, scene.player->getPosition());
        if (random.chance(40)) addObstacle(scene, random, spot, 4);
        break;
    }
    }
}

constexpr int HELD_CHOICES[][2] = {{-1, -1},
                                   {ql::key::A, -1},
                                   {ql::key::D, -1},
                                   {ql::key::SPACE, -1},
                                   {ql::key::D, ql::key::SPACE},
                                   {ql::key::A, ql::key::SPACE},
                                   {ql::key::F, -1},
                                   {ql::key::D, ql::key::F}};

struct Measure {
    int deepest = 0;
    long long mostCalls = 0;
};

class AdjustmentBound : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        keys = &testsupport::startHeadless();
        StartupResources::loadResources();
    }

    // Runs frames with random keys, checking the nesting after each.
    void play(Random& random, int frames, uint64_t seed, Measure& measure) {
        ql::WorldManager& world = ql::WorldManager::getInstance();
        for (int i = 0; i < frames; ++i) {
            if (random.chance(30)) {
                for (int key : held) keys->releaseKey(key);
                held.clear();
                for (int key : HELD_CHOICES[random.below(sizeof HELD_CHOICES / sizeof HELD_CHOICES[0])])
                    if (key >= 0) {
                        keys->pressKey(key);
                        held.push_back(key);
                    }
            }
            world.resetMoveCounters();
            ql::GameManager::getInstance().frame();
            ASSERT_EQ(world.getMoveDepth(), 0) << "seed " << seed;
            ASSERT_LE(world.getDeepestMove(), DEPTH_BOUND) << "seed " << seed << ", frame " << i;
            if (world.getDeepestMove() > measure.deepest) measure.deepest = world.getDeepestMove();
            if (world.getMoveCalls() > measure.mostCalls) measure.mostCalls = world.getMoveCalls();
            ASSERT_LE(world.getMoveCalls(), CALLS_PER_MOVER * movers) << "seed " << seed << ", frame " << i;
        }
    }

    ql::ScriptedInputSource* keys = nullptr;
    std::vector<int> held;
    /// Objects that move themselves in the arrangement under way.
    int movers = 1;
};

TEST_P(AdjustmentBound, EveryFrameEndsWithinTheNestingBound) {
    ql::WorldManager& world = ql::WorldManager::getInstance();
    const int baseline = world.liveObjects().getCount();
    Measure measure;
    for (uint64_t seed = 1; seed <= ARRANGEMENTS; ++seed) {
        Random random(seed * 16 + static_cast<uint64_t>(GetParam()));
        {
            Arrangement scene;
            build(scene, random, GetParam());
            movers = scene.movers();
            play(random, FRAMES_BEFORE, seed, measure);
            if (HasFatalFailure()) return;
            for (const ql::Vector& at : scene.switches) world.broadcast(EventButton(at));
            play(random, FRAMES_AFTER, seed, measure);
            if (HasFatalFailure()) return;
            for (int key : held) keys->releaseKey(key);
            held.clear();
            keys->reset();
        }
        world.deleteQueued();
        ASSERT_EQ(world.liveObjects().getCount(), baseline) << "seed " << seed;
    }
    // Arrangements that overlap must really have made the movers adjust.
    EXPECT_EQ(measure.deepest, DEPTH_BOUND);
    RecordProperty("mostMoveCallsInAFrame", static_cast<int>(measure.mostCalls));
    std::printf("deepest nesting %d, most moveObject calls in one frame %lld\n", measure.deepest,
                measure.mostCalls);
}

std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    static const char* const NAMES[] = {"WallsAppear", "SpawnInside", "CubeStacks"};
    return NAMES[info.param];
}

INSTANTIATE_TEST_SUITE_P(Arrangements, AdjustmentBound,
                         ::testing::Values(WALLS_APPEAR, SPAWN_INSIDE, CUBE_STACKS), kindName);

} // namespace
