/*
 * Plays the game in three ways: from a replay file, on a level under seeded random keys, or as a
 * soak run. Each way goes through counted(), which clears input and outcome and then reports how
 * much the WorldManager's searches-compared and search-mismatch counters grew during the play.
 * While the game plays, fingerprint() folds the live objects and the drawn picture into one 64-bit
 * FNV-1a value, so two plays can be compared by their print as well as by those counts.
 */
#include "CollisionDiff.h"

#include "Object.h"
#include "ObjectArray.h"
#include "PictureText.h"
#include "RandomKeys.h"
#include "ReplayFile.h"
#include "ReplayRunner.h"
#include "SoakRunner.h"
#include "WorldManager.h"

#include <cstring>
#include <vector>

namespace {

// FNV-1a, 64 bits.
void fold(std::uint64_t& print, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // A zero print is seeded with the FNV-1a offset basis, so callers can start folding from 0.
    if (print == 0) print = 1469598103934665603ULL;
    for (size_t i = 0; i < size; ++i) {
        print ^= bytes[i];
        print *= 1099511628211ULL;
    }
}

} // namespace

// The object count is folded first, then each object's type, position and solidity in array order,
// so the same objects in a different order give a different print.
void CollisionDiff::fingerprint(std::uint64_t& print) const {
    const ql::ObjectArray& objects = ql::WorldManager::getInstance().liveObjects();
    const int count = objects.getCount();
    fold(print, &count, sizeof count);
    for (int i = 0; i < count; ++i) {
        const ql::Object* object = objects[i];
        const std::string& type = object->getType();
        fold(print, type.data(), type.size());
        const float place[2] = {object->getPosition().x, object->getPosition().y};
        fold(print, place, sizeof place);
        const int solidity = object->getSolidity();
        fold(print, &solidity, sizeof solidity);
    }
    const std::string picture = PictureText::plain(session.picture());
    fold(print, picture.data(), picture.size());
}

template <typename Play>
CollisionDiff::Result CollisionDiff::counted(Play play) {
    const ql::WorldManager& world = ql::WorldManager::getInstance();
    const long long compared = world.getSearchesCompared();
    const long long mismatches = world.getSearchMismatches();
    // Input and outcome are cleared before play, so keys or a result left over from a previous
    // play do not carry into this one.
    session.input().reset();
    session.forgetOutcome();
    Result result;
    result.frames = play(result.print);
    // Only the growth during this play is reported, because the world's counters keep running
    // across plays.
    result.compared = world.getSearchesCompared() - compared;
    result.mismatches = world.getSearchMismatches() - mismatches;
    return result;
}

CollisionDiff::Result CollisionDiff::replay(const std::string& path) {
    ReplayFile file;
    // A replay that cannot be read or does not parse gives a default Result without playing
    // anything.
    if (!file.read(path)) return Result();
    return counted([&](std::uint64_t& print) {
        ReplayRunner runner(session, file);
        // A fingerprint is folded after every frame the runner plays, followed by the runner's
        // summary figures.
        runner.setAfterFrame([&] { fingerprint(print); });
        const ReplayRunner::Outcome outcome = runner.run();
        const int summary[3] = {outcome.goalFrame, outcome.deaths, outcome.framesRun};
        fold(print, summary, sizeof summary);
        return outcome.framesRun;
    });
}

CollisionDiff::Result CollisionDiff::level(const std::string& path, std::uint64_t seed, int frames) {
    return counted([&](std::uint64_t& print) {
        session.startLevel(path);
        RandomKeys keys(seed);
        std::vector<int> held;
        for (int frame = 0; frame < frames; ++frame) {
            const std::vector<int> now = keys.next();
            // apply receives both the previous and the new key sets, so it can press and release
            // only the keys that changed.
            RandomKeys::apply(session.input(), held, now);
            held = now;
            session.frame();
            fingerprint(print);
        }
        // All keys are released at the end, so none stay held into the next play.
        RandomKeys::apply(session.input(), held, {});
        return frames;
    });
}

CollisionDiff::Result CollisionDiff::soak(std::uint64_t seed, long long frames,
                                          const std::string& replayFolder) {
    return counted([&](std::uint64_t& print) {
        SoakRunner runner(session, seed, replayFolder);
        const SoakRunner::Report report = runner.run(frames);
        // A soak folds its report figures and then one fingerprint of the final world, not one per
        // frame.
        const long long figures[7] = {report.frames,  report.episodes,   report.exits,     report.replayExits,
                                      report.reloads, report.levelLoads, report.endObjects};
        fold(print, figures, sizeof figures);
        fingerprint(print);
        return static_cast<int>(report.frames);
    });
}
