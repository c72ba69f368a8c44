/*
 * Drives a Session to a frame budget by repeating episodes of one level each: the level's replay
 * until its exit, then random keys. Every frame goes through step, which applies the keys, runs
 * the frame and updates the report. Once the budget is spent, step refuses further frames, which
 * ends playReplay, playRandom and run in turn. held is the key set last sent to the script, so
 * each change goes out as releases and presses.
 */
#include "SoakRunner.h"

#include "LevelParser.h"
#include "StartupResources.h"
#include "WorldManager.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

/// Random frames after each episode's replay.
constexpr int RANDOM_SHORTEST = 200;
// Random frames run 200..599, since below gives 0..399.
constexpr int RANDOM_SPREAD = 400;

} // namespace

SoakRunner::SoakRunner(Session& session, uint64_t seed, const std::string& replayFolder)
    : session(session),
      keys(seed),
      replays(levelReplays(replayFolder)) {}

// A missing or unreadable folder ends the loop at once and leaves every slot empty; when two
// replays name one level, the one listed last wins.
std::vector<ReplayFile> SoakRunner::levelReplays(const std::string& folder) {
    std::vector<ReplayFile> found(StartupResources::LEVEL_COUNT);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".replay") continue;
        ReplayFile replay;
        if (!replay.read(entry.path().string()) || replay.isGame()) continue;
        for (int i = 0; i < StartupResources::LEVEL_COUNT; ++i)
            if (replay.level == StartupResources::LEVELS[i]) found[i] = replay;
    }
    return found;
}

long SoakRunner::residentKb() {
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0, residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return -1;
    // The second field of statm is resident pages: with 4096-byte pages, 1000 pages give 4000 kB.
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

bool SoakRunner::step(const std::vector<int>& now) {
    if (report.frames >= budget) return false;
    RandomKeys::apply(session.input(), held, now);
    held = now;
    session.frame();
    ++report.frames;
    const int count = ql::WorldManager::getInstance().liveObjects().getCount();
    if (count > report.peakObjects) report.peakObjects = count;
    if (progress && progressEvery > 0 && report.frames % progressEvery == 0)
        *progress << "frames " << report.frames << "  exits " << session.outcome().exitCount << "  reloads "
                  << session.outcome().reloadCount << "  objects " << count << "  rss " << residentKb()
                  << " kB" << std::endl;
    return true;
}

void SoakRunner::startLevel(int level) {
    // As a fresh start of the level: no key held, standing. A finished game's
    // game-over screen goes with the rest of the world.
    RandomKeys::apply(session.input(), held, {});
    held.clear();
    LevelParser::getInstance().startLevel(level);
    ++report.episodes;
    ++report.levelLoads;
}

// Stops at the first new exit, because the game then loads the next level and the replay's
// remaining keys would play on it.
void SoakRunner::playReplay(const ReplayFile& replay) {
    const int exitsBefore = session.outcome().exitCount;
    for (int frame = 1; frame <= replay.limit; ++frame) {
        if (!step(replay.keysAt(frame))) return;
        if (session.outcome().exitCount > exitsBefore) {
            ++report.replayExits;
            return;
        }
    }
}

void SoakRunner::playRandom(int frames) {
    for (int i = 0; i < frames; ++i)
        if (!step(keys.next())) return;
}

SoakRunner::Report SoakRunner::run(long long frames) {
    budget = frames;
    report.startKb = residentKb();
    session.startGame();
    for (int episode = 0; report.frames < budget; ++episode) {
        const int level = episode % StartupResources::LEVEL_COUNT;
        // Taken as episode LEVEL_COUNT begins, after one round of every level.
        if (episode == StartupResources::LEVEL_COUNT) report.warmKb = residentKb();
        // The first episode starts the game from its title screen.
        if (episode > 0)
            startLevel(level);
        else
            ++report.episodes, ++report.levelLoads;
        if (!replays[level].level.empty()) playReplay(replays[level]);
        playRandom(RANDOM_SHORTEST + static_cast<int>(keys.below(RANDOM_SPREAD)));
    }
    RandomKeys::apply(session.input(), held, {});
    // A run too short for a full round takes its warm figure at the end.
    if (report.warmKb == 0) report.warmKb = residentKb();
    report.endKb = residentKb();
    report.exits = session.outcome().exitCount;
    report.reloads = session.outcome().reloadCount;
    // Each exit and each reload read a level file, on top of the episode starts.
    report.levelLoads += report.exits + report.reloads;
    report.endObjects = ql::WorldManager::getInstance().liveObjects().getCount();
    return report;
}
