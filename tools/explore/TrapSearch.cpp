#include "TrapSearch.h"

#include "Cube.h"
#include "GunEnemy.h"
#include "LevelParser.h"
#include "Physics.h"
#include "SwitchedWall.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace {

/// Frames of the detour from the replay that makes a sampled state.
constexpr int DETOUR_SHORTEST = 3;
constexpr int DETOUR_LONGEST = 60;
/// Frames of a purely random run from the start that makes a sampled state.
constexpr int WANDER_SHORTEST = 20;
constexpr int WANDER_LONGEST = 300;
/// Out of 100: states sampled off the replay rather than from pure random runs.
constexpr int DETOUR_SHARE = 75;
/// Random frames before a random-then-replay continuation picks its replay frame.
constexpr int LEAD_SHORTEST = 5;
constexpr int LEAD_LONGEST = 60;
/// Longest walk back to a replay frame where its player stood still.
constexpr int WALK_LONGEST = 300;
/// Longest wait there for the doors to be as the replay had them (a button
/// walked over on the way back comes up again after its release time).
constexpr int DOOR_WAIT_LONGEST = 150; // more than a gun's beat
/// Frames past the replay's own end given to a replay played on from a place
/// walked back to.
constexpr int REPLAY_SLACK = 30;
/// Close enough to that place to play the replay on (cells).
constexpr float ARRIVED = 0.3f;
/// Random frames played on from an archived place.
constexpr int ARCHIVE_SHORTEST = 20;
constexpr int ARCHIVE_LONGEST = 80;
/// Independent archive searches that have the last word on a candidate.
constexpr int ARCHIVE_SEARCHES = 3;
/// A skip hunt's score of a place: replay frames of progress, less this per visit.
constexpr int HUNT_VISIT_COST = 30;
/// The player this close (cells, both axes) to the replay's player, with the
/// level in the same state, plays the replay on.
constexpr float SAME_PLACE = 1.0f;
/// Candidates this close (cells) to the area a confirmed trap kept the player in
/// are the same trap.
constexpr float SAME_TRAP = 1.0f;
/// Ways out of earlier candidates tried on a candidate before confirming it.
constexpr size_t ESCAPES_TRIED = 4;
/// Candidates outside the trap-ok rectangles sampled before they are confirmed.
constexpr int CANDIDATE_BATCH = 8;
/// One part in this of the budget is kept for confirming candidates.
constexpr long long CONFIRMING_SHARE = 3;

} // namespace

TrapSearch::TrapSearch(LevelProbe& probe, const ReplayFile& replay, const LevelIdea& idea,
                       const Settings& settings)
    : probe(probe),
      replay(replay),
      idea(idea),
      settings(settings),
      solution(KeyPlan::fromRuns(replay.runs, replay.limit)),
      random(settings.seed) {}

TrapSearch::Point TrapSearch::playerPoint() const {
    const Player& player = LevelParser::getInstance().player;
    return {player.getPosition().x, player.getPosition().y, player.horizontalSpeed, player.verticalSpeed,
            player.airborne};
}

int TrapSearch::toward() const {
    return exitPosition.x >= LevelParser::getInstance().player.getPosition().x ? 1 : -1;
}

TrapSearch::LevelState TrapSearch::levelState() {
    LevelState state;
    int door = 0;
    const ql::ObjectArray& objects = LevelParser::getInstance().levelObjects;
    for (int i = 0; i < objects.getCount(); ++i) {
        if (const Cube* cube = dynamic_cast<const Cube*>(objects[i])) {
            state.cubes.push_back(cube->getPosition());
        } else if (const SwitchedWall* wall = dynamic_cast<const SwitchedWall*>(objects[i])) {
            if (wall->invisible) state.doors |= 1ull << (door % 64);
            ++door;
        }
    }
    return state;
}

uint64_t TrapSearch::LevelState::key() const {
    uint64_t key = 1469598103934665603ull ^ doors;
    auto mix = [&key](long long value) { key = (key ^ static_cast<uint64_t>(value)) * 1099511628211ull; };
    for (const ql::Vector& cube : cubes) {
        mix(std::lround(cube.x));
        mix(std::lround(cube.y));
    }
    return key;
}

bool TrapSearch::LevelState::matches(const LevelState& other) const {
    // Cubes are not compared: a cube nearly where the replay had it often
    // serves as well, and a replay tried in vain costs only frames.
    return doors == other.doors;
}

void TrapSearch::recordTrajectory() {
    probe.restart();
    hasGuns = false;
    const ql::ObjectArray& objects = LevelParser::getInstance().levelObjects;
    for (int i = 0; i < objects.getCount(); ++i) hasGuns = hasGuns || dynamic_cast<const GunEnemy*>(objects[i]);
    exitPosition = LevelParser::getInstance().exit.getPosition();
    trajectory.assign(1, playerPoint());
    trajectoryStates.assign(1, levelState());
    while (!probe.over() && probe.frame() < replay.limit) {
        probe.step(probe.frame() < solution.size() ? solution.at(probe.frame()) : 0);
        if (!probe.over()) {
            trajectory.push_back(playerPoint());
            trajectoryStates.push_back(levelState());
        }
    }
    solutionFrames = probe.frame();
    // Keys past the exit are never needed; the search works on the frames that win.
    solution = solution.prefix(solutionFrames);
    while (solution.size() < solutionFrames) solution.append(0, 1);
}

int TrapSearch::anchor(int rank) const {
    const Point now = playerPoint();
    // Speeds count three times: a replay frame mid-jump suits a player mid-jump.
    std::vector<std::pair<float, int>> ranked;
    ranked.reserve(trajectory.size());
    for (size_t i = 0; i < trajectory.size(); ++i) {
        const Point& p = trajectory[i];
        const float distance = std::fabs(p.x - now.x) + std::fabs(p.y - now.y) +
                               3.0f * (std::fabs(p.vx - now.vx) + std::fabs(p.vy - now.vy));
        ranked.emplace_back(distance, static_cast<int>(i));
    }
    const size_t wanted = std::min(ranked.size() - 1, static_cast<size_t>(std::max(rank, 0)));
    std::nth_element(ranked.begin(), ranked.begin() + static_cast<long>(wanted), ranked.end());
    return ranked[wanted].second;
}

int TrapSearch::standingAnchor(int rank) const {
    const Point now = playerPoint();
    std::vector<std::pair<float, int>> sameFloor, anyFloor;
    for (size_t i = 0; i < trajectory.size(); ++i) {
        const Point& p = trajectory[i];
        // A run of standing frames counts once, by its last frame.
        if (!p.standing() || (i + 1 < trajectory.size() && trajectory[i + 1].standing())) continue;
        const float dx = std::fabs(p.x - now.x), dy = std::fabs(p.y - now.y);
        (dy < 0.5f ? sameFloor : anyFloor).emplace_back(dx + dy, static_cast<int>(i));
    }
    std::vector<std::pair<float, int>>& chosen = sameFloor.empty() ? anyFloor : sameFloor;
    if (chosen.empty()) return -1;
    std::sort(chosen.begin(), chosen.end());
    return chosen[std::min(chosen.size() - 1, static_cast<size_t>(std::max(rank, 0)))].second;
}

void TrapSearch::waitForDoors(int target, int end, KeyPlan& played) {
    const LevelState& wanted = trajectoryStates[static_cast<size_t>(target)];
    for (int i = 0; i < DOOR_WAIT_LONGEST && !probe.over() && probe.frame() < end; ++i) {
        // Guns fire on a fixed beat from the level's start: the replay from
        // its frame target meets its bullets only a whole number of beats later.
        const bool inBeat = !hasGuns || (probe.frame() - target) % FIRE_PERIOD == 0;
        if (inBeat && levelState().matches(wanted)) return;
        stepAndWatch(0, played);
    }
}

int TrapSearch::goBack(int rank, int end, KeyPlan& played) {
    const int from = anchor(rank);
    int stood = from;
    while (stood > 0 && !trajectory[static_cast<size_t>(stood)].standing()) --stood;
    if (!trajectory[static_cast<size_t>(stood)].standing()) return -1;
    for (int k = from - 1; k >= stood && !probe.over() && probe.frame() < end; --k) {
        const KeyPlan::Mask keys = k < solution.size() ? solution.at(k) : 0;
        KeyPlan::Mask mirrored = keys & static_cast<KeyPlan::Mask>(~(KeyPlan::A | KeyPlan::D));
        if (keys & KeyPlan::A) mirrored |= KeyPlan::D;
        if (keys & KeyPlan::D) mirrored |= KeyPlan::A;
        stepAndWatch(mirrored, played);
    }
    return stood;
}

bool TrapSearch::walkTo(int target, int end, KeyPlan& played) {
    const float goal = trajectory[static_cast<size_t>(target)].x;
    float lastX = playerPoint().x;
    const int stop = std::min(end, probe.frame() + WALK_LONGEST);
    while (!probe.over() && probe.frame() < stop) {
        const Point now = playerPoint();
        const float dx = goal - now.x;
        if (std::fabs(dx) < ARRIVED && now.standing()) return true;
        KeyPlan::Mask keys = dx > 0 ? KeyPlan::D : KeyPlan::A;
        // Coast when friction alone stops the player at the goal.
        const float coast = now.vx * now.vx / (2.0f * WALK_ACCELERATION);
        if ((dx > 0) == (now.vx > 0) && now.vx != 0.0f && std::fabs(dx) <= coast + 0.05f) keys = 0;
        if (std::fabs(dx) < ARRIVED) keys = 0;
        // A walk that does not move: something is in the way, jump.
        if (keys && !now.airborne && now.x == lastX && now.vx == 0.0f)
            keys = static_cast<KeyPlan::Mask>(keys | KeyPlan::SPACE);
        lastX = now.x;
        stepAndWatch(keys, played);
    }
    return false;
}

bool TrapSearch::replayPrefix(const KeyPlan& prefix) {
    probe.restart();
    for (int i = 0; i < prefix.size() && !probe.over(); ++i) probe.step(prefix.at(i));
    return !probe.over();
}

LevelProbe::Outcome TrapSearch::tryContinuation(const KeyPlan& prefix, Policy policy, int rank, int horizon,
                                                KeyPlan& played) {
    played = prefix;
    if (!replayPrefix(prefix)) return probe.current();
    int end = probe.frame() + horizon;
    int lead = 0;
    if (policy == RANDOM_THEN_SUFFIX || policy == RANDOM_THEN_HOME)
        lead = LEAD_SHORTEST + static_cast<int>(random.below(LEAD_LONGEST - LEAD_SHORTEST + 1));
    if (policy == RANDOM) lead = horizon;
    for (int i = 0; i < lead && !probe.over() && probe.frame() < end; ++i)
        stepAndWatch(random.next(toward()), played);
    if (!probe.over() && probe.frame() < end) {
        int from = -1;
        if (policy == HOME || policy == RANDOM_THEN_HOME) {
            from = standingAnchor(rank);
            if (from < 0 || !walkTo(from, end, played)) return probe.current();
            waitForDoors(from, end, played);
        } else if (policy == BACK) {
            from = goBack(rank, end, played);
            if (from < 0 || !walkTo(from, end, played)) return probe.current();
            waitForDoors(from, end, played);
        } else {
            from = anchor(rank);
        }
        // Once back where the replay's player stood, the replay from there
        // gets the frames it needs, however long the way back took.
        if (policy == HOME || policy == RANDOM_THEN_HOME || policy == BACK)
            end = std::max(end, probe.frame() + solutionFrames - from + REPLAY_SLACK);
        for (; !probe.over() && probe.frame() < end; ++from)
            stepAndWatch(from < solution.size() ? solution.at(from) : 0, played);
    }
    return probe.current();
}

void TrapSearch::stepAndWatch(KeyPlan::Mask keys, KeyPlan& played) {
    played.append(keys, 1);
    probe.step(keys);
    if (probe.over()) return;
    const ql::Vector& at = probe.current().position;
    seenLeft = std::min(seenLeft, at.x);
    seenRight = std::max(seenRight, at.x);
    seenTop = std::min(seenTop, at.y);
    seenBottom = std::max(seenBottom, at.y);
}

void TrapSearch::noteWin(const KeyPlan& played, const LevelProbe::Outcome& outcome) {
    ++counts.wins;
    lastWin = played.prefix(outcome.frames);
    if (skipFound || probe.allMet()) return;
    skipFound = true;
    Finding skip;
    skip.kind = Finding::SKIP;
    skip.plan = played.prefix(outcome.frames);
    skip.position = outcome.position;
    for (size_t r = 0; r < idea.requirements.size(); ++r)
        if (!outcome.met[r]) skip.missing.push_back(idea.requirements[r].text);
    findings.push_back(skip);
}

bool TrapSearch::winsFrom(const KeyPlan& prefix, int tries, int horizon, bool& survived, int& tried) {
    survived = false;
    KeyPlan played;
    for (tried = 0; tried < tries;) {
        // First the replay from the nearest frames and from the nearest
        // places its player stood still, then random play with and without
        // the replay after it, in turn.
        // The way back the replay came comes fifth: after a detour past a
        // pit, walking home falls in, and random play seldom jumps it.
        static const Policy FIRST[] = {SUFFIX, HOME, SUFFIX, HOME, BACK};
        static const Policy THEN[] = {RANDOM_THEN_SUFFIX, RANDOM, RANDOM_THEN_HOME, BACK};
        const int firstCount = static_cast<int>(sizeof FIRST / sizeof FIRST[0]);
        Policy policy = tried < firstCount ? FIRST[tried] : THEN[tried % 4];
        int rank = tried < 4 ? tried / 2 : static_cast<int>(random.below(3));
        const LevelProbe::Outcome outcome = tryContinuation(prefix, policy, rank, horizon, played);
        ++tried;
        if (outcome.won()) {
            noteWin(played, outcome);
            return true;
        }
        if (!outcome.over()) survived = true;
    }
    return false;
}

bool TrapSearch::archiveWins(const KeyPlan& prefix, long long frames, bool hunt) {
    struct Place {
        KeyPlan keys;
        int visits;
        /// The replay frame whose player was nearest: how far along the level.
        int progress;
    };
    std::vector<Place> places(1, Place{prefix, 0, 0});
    std::unordered_set<uint64_t> known;
    std::unordered_set<long long> replayed;
    const long long stop = probe.totalFrames() + frames;
    while (probe.totalFrames() < stop) {
        int chosen = 0;
        if (hunt) {
            // Of four places drawn, the one furthest along, less for each visit.
            for (int draw = 0, best = 0; draw < 4; ++draw) {
                const int i = static_cast<int>(random.below(static_cast<uint32_t>(places.size())));
                const Place& place = places[static_cast<size_t>(i)];
                const int score = place.progress - HUNT_VISIT_COST * place.visits;
                if (draw == 0 || score > best) chosen = i, best = score;
            }
        } else {
            // The least visited place first; among equals, a random one.
            int fewest = places[0].visits;
            for (const Place& place : places) fewest = std::min(fewest, place.visits);
            std::vector<int> candidates;
            for (size_t i = 0; i < places.size(); ++i)
                if (places[i].visits == fewest) candidates.push_back(static_cast<int>(i));
            chosen = candidates[random.below(static_cast<uint32_t>(candidates.size()))];
        }
        ++places[static_cast<size_t>(chosen)].visits;
        KeyPlan played = places[static_cast<size_t>(chosen)].keys;
        if (!replayPrefix(played)) continue;
        const int onward =
            ARCHIVE_SHORTEST + static_cast<int>(random.below(ARCHIVE_LONGEST - ARCHIVE_SHORTEST + 1));
        for (int i = 0; i < onward; ++i) {
            // No pull toward the exit here: the way back may lead away from it.
            stepAndWatch(random.next(0), played);
            if (probe.over()) {
                if (!probe.current().won()) break;
                noteWin(played, probe.current());
                // A hunt goes on until a win does without an idea.
                if (!hunt || !probe.allMet()) return true;
                break;
            }
            // Hunting a skip: a run that has used every idea cannot be one.
            if (hunt && probe.allMet()) break;
            const Point now = playerPoint();
            const LevelState state = levelState();
            // A skip hunt tells places apart by the player and doors alone.
            const uint64_t stateKey = hunt ? state.doors : state.key();
            const uint64_t place = (stateKey * 31 + static_cast<uint64_t>(std::lround(now.x))) * 31 +
                                   static_cast<uint64_t>(std::lround(now.y));
            if (known.insert(place).second) places.push_back(Place{played, 0, hunt ? anchor(0) : 0});
            // The level as the replay had it, the player where its player was:
            // the replay plays on from there (once per place and frame).
            int from = -1;
            for (size_t a = 0; a < trajectory.size() && from < 0; ++a)
                if (std::fabs(trajectory[a].x - now.x) < SAME_PLACE &&
                    std::fabs(trajectory[a].y - now.y) < SAME_PLACE && trajectoryStates[a].matches(state) &&
                    replayed.insert(static_cast<long long>(place * 1000003u + a)).second)
                    from = static_cast<int>(a);
            if (from < 0) continue;
            // Standing there, wait for the guns' beat the replay had; in the
            // air the match serves only on the beat.
            if (hasGuns && (probe.frame() - from) % FIRE_PERIOD != 0) {
                if (!now.standing() || !trajectory[static_cast<size_t>(from)].standing()) continue;
                while (!probe.over() && (probe.frame() - from) % FIRE_PERIOD != 0) stepAndWatch(0, played);
                if (probe.over() || !levelState().matches(state)) continue;
            }
            for (; !probe.over() && from < solution.size(); ++from) stepAndWatch(solution.at(from), played);
            for (int idle = 0; idle < 60 && !probe.over(); ++idle) stepAndWatch(0, played);
            if (probe.current().won()) {
                noteWin(played, probe.current());
                if (!hunt || !probe.allMet()) return true;
            }
            break;
        }
    }
    return false;
}

bool TrapSearch::archiveSearchesWin(const KeyPlan& prefix) {
    // Fresh archives: one search can wall itself in among its own places.
    for (int i = 0; i < ARCHIVE_SEARCHES; ++i)
        if (archiveWins(prefix, std::max(settings.archiveFrames, settings.budget / 12), false)) return true;
    return false;
}

bool TrapSearch::sampleState(KeyPlan& prefix) {
    probe.restart();
    int frames;
    if (static_cast<int>(random.below(100)) < DETOUR_SHARE) {
        const int cut = static_cast<int>(random.below(static_cast<uint32_t>(std::max(1, solutionFrames))));
        prefix = solution.prefix(cut);
        for (int i = 0; i < prefix.size() && !probe.over(); ++i) probe.step(prefix.at(i));
        frames = DETOUR_SHORTEST + static_cast<int>(random.below(DETOUR_LONGEST - DETOUR_SHORTEST + 1));
    } else {
        prefix = KeyPlan();
        frames = WANDER_SHORTEST + static_cast<int>(random.below(WANDER_LONGEST - WANDER_SHORTEST + 1));
    }
    for (int i = 0; i < frames && !probe.over(); ++i) {
        const KeyPlan::Mask keys = random.next(toward());
        prefix.append(keys, 1);
        probe.step(keys);
    }
    if (probe.current().won()) noteWin(prefix, probe.current());
    return !probe.over();
}

void TrapSearch::keepEscape(const Candidate& candidate) {
    if (lastWin.size() <= candidate.prefix.size()) return;
    Escape escape{candidate.where, candidate.state, KeyPlan()};
    for (int i = candidate.prefix.size(); i < lastWin.size(); ++i) escape.keys.append(lastWin.at(i), 1);
    escapes.push_back(escape);
}

bool TrapSearch::knownEscapeWins(const Candidate& candidate) {
    std::vector<std::pair<float, size_t>> near;
    for (size_t i = 0; i < escapes.size(); ++i)
        if (escapes[i].state == candidate.state)
            near.emplace_back(std::fabs(escapes[i].where.x - candidate.where.x) +
                                  std::fabs(escapes[i].where.y - candidate.where.y),
                              i);
    std::sort(near.begin(), near.end());
    for (size_t n = 0; n < near.size() && n < ESCAPES_TRIED; ++n) {
        KeyPlan played = candidate.prefix;
        if (!replayPrefix(played)) return false;
        const KeyPlan& keys = escapes[near[n].second].keys;
        for (int i = 0; i < keys.size() && !probe.over(); ++i) stepAndWatch(keys.at(i), played);
        if (probe.current().won()) {
            noteWin(played, probe.current());
            return true;
        }
    }
    return false;
}

bool TrapSearch::nearKnownTrap(const ql::Vector& position, uint64_t state) const {
    for (const Finding& finding : findings)
        if (finding.kind != Finding::SKIP && finding.state == state &&
            position.x >= finding.left - SAME_TRAP && position.x <= finding.right + SAME_TRAP &&
            position.y >= finding.top - SAME_TRAP && position.y <= finding.bottom + SAME_TRAP)
            return true;
    return false;
}

bool TrapSearch::overlapsKnownTrap(uint64_t state) const {
    for (const Finding& finding : findings)
        if (finding.kind != Finding::SKIP && finding.state == state &&
            seenLeft <= finding.right + SAME_TRAP && seenRight >= finding.left - SAME_TRAP &&
            seenTop <= finding.bottom + SAME_TRAP && seenBottom >= finding.top - SAME_TRAP)
            return true;
    return false;
}

TrapSearch::Finding TrapSearch::trapFinding(const KeyPlan& prefix, const ql::Vector& where, uint64_t state,
                                            int tries) const {
    Finding trap;
    trap.areas = idea.areasAt(where.x, where.y);
    trap.kind = trap.areas.empty() ? Finding::TRAP : Finding::DECLARED_TRAP;
    trap.plan = prefix;
    trap.position = where;
    trap.tries = tries;
    trap.left = seenLeft;
    trap.top = seenTop;
    trap.right = seenRight;
    trap.bottom = seenBottom;
    trap.state = state;
    return trap;
}

std::vector<TrapSearch::Finding> TrapSearch::checkState(const KeyPlan& prefix, KeyPlan& escape) {
    const long long start = probe.totalFrames();
    recordTrajectory();
    const int horizon = std::max(replay.limit, solutionFrames);
    if (!replayPrefix(prefix)) return findings;
    const ql::Vector where = probe.current().position;
    const uint64_t state = levelState().key();
    seenLeft = seenRight = where.x;
    seenTop = seenBottom = where.y;
    bool survived = false;
    int tried = 0, more = 0;
    const bool escaped = winsFrom(prefix, settings.tries, horizon, survived, tried) ||
                         winsFrom(prefix, settings.confirmTries, 2 * horizon, survived, more) ||
                         archiveSearchesWin(prefix);
    counts.frames = probe.totalFrames() - start;
    if (escaped) {
        escape = lastWin;
        return findings;
    }
    findings.push_back(trapFinding(prefix, where, state, tried + more));
    return findings;
}

void TrapSearch::confirm(std::vector<Candidate>& candidates, long long start, int horizon, bool& confirmedOne) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return !a.declared && b.declared; });
    for (const Candidate& candidate : candidates) {
        if (trapsFound >= settings.maxTraps) break;
        if (nearKnownTrap(candidate.where, candidate.state)) continue;
        seenLeft = candidate.left, seenTop = candidate.top, seenRight = candidate.right,
        seenBottom = candidate.bottom;
        // Where its continuations went overlaps a known trap: the same trap.
        if (overlapsKnownTrap(candidate.state)) continue;
        // Past the budget, the first candidate is still confirmed; the rest are counted.
        if (confirmedOne && probe.totalFrames() - start >= settings.budget) {
            ++(candidate.declared ? counts.declaredUnconfirmed : counts.unconfirmed);
            continue;
        }
        // The way out of a candidate like it (the same cubes and doors, nearby)
        // often serves: a cheap, certain answer when it wins.
        if (knownEscapeWins(candidate)) continue;
        confirmedOne = true;
        bool survived = false;
        int tried = 0;
        int again = 0, more = 0;
        // A second opinion before a trap is told: the quick continuations
        // again, then longer ones and fresh archives. A true trap pays it
        // (and there are few); a hard way out, taken for a trap by one
        // unlucky search, seldom survives it.
        if (winsFrom(candidate.prefix, settings.confirmTries, 2 * horizon, survived, tried) ||
            archiveSearchesWin(candidate.prefix) ||
            winsFrom(candidate.prefix, settings.tries, horizon, survived, again) ||
            winsFrom(candidate.prefix, settings.confirmTries, 4 * horizon, survived, more) ||
            archiveSearchesWin(candidate.prefix)) {
            keepEscape(candidate);
            continue;
        }
        const Finding trap =
            trapFinding(candidate.prefix, candidate.where, candidate.state, settings.tries + tried + again + more);
        findings.push_back(trap);
        if (trap.kind == Finding::TRAP) ++trapsFound;
    }
}

std::vector<TrapSearch::Finding> TrapSearch::run() {
    const long long start = probe.totalFrames();
    recordTrajectory();
    const int horizon = std::max(replay.limit, solutionFrames);
    // A third of the budget hunts skips: the archive search from the start,
    // dropping every run once it has used all the ideas, playing the replay on
    // wherever the player is where the replay's was (whatever the doors).
    if (!idea.requirements.empty()) archiveWins(KeyPlan(), settings.budget / 3, true);
    // Sampling in batches, confirming after each. Confirming one candidate
    // (a long search that finds the way out, or not) can cost more than the
    // whole budget: confirmed as they came, the first few candidates left the
    // rest of a hard level unsearched. Sampling stops short of the budget,
    // keeping a share for the last batch's confirmations.
    const long long sampleUntil = start + settings.budget - settings.budget / CONFIRMING_SHARE;
    bool confirmedOne = false;
    std::vector<Candidate> candidates;
    while (probe.totalFrames() < sampleUntil) {
        if (trapsFound >= settings.maxTraps && (skipFound || idea.requirements.empty())) break;
        // Sample until a batch of candidates outside the trap-ok rectangles
        // waits, then confirm it: few are left unconfirmed when the budget
        // runs out, and cheap confirmations leave the budget to sampling.
        int waiting = 0;
        while (probe.totalFrames() < sampleUntil && waiting < CANDIDATE_BATCH) {
            KeyPlan prefix;
            if (!sampleState(prefix)) continue;
            const ql::Vector where = probe.current().position;
            const uint64_t state = levelState().key();
            if (nearKnownTrap(where, state)) continue;
            ++counts.states;
            seenLeft = seenRight = where.x;
            seenTop = seenBottom = where.y;
            bool survived = false;
            int tried = 0;
            if (winsFrom(prefix, settings.tries, horizon, survived, tried) || !survived) continue;
            ++counts.candidates;
            const bool declared = idea.trapAllowedAt(where.x, where.y);
            waiting += declared ? 0 : 1;
            candidates.push_back({prefix, where, state, seenLeft, seenTop, seenRight, seenBottom, declared});
        }
        confirm(candidates, start, horizon, confirmedOne);
        candidates.clear();
    }
    counts.frames = probe.totalFrames() - start;
    return findings;
}
