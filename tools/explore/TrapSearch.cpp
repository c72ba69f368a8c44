#include "TrapSearch.h"

#include "LevelParser.h"

#include <algorithm>
#include <cmath>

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
/// Candidates this close (cells) to the area a confirmed trap kept the player in
/// are the same trap.
constexpr float SAME_TRAP = 1.0f;

} // namespace

TrapSearch::TrapSearch(LevelProbe& probe, const ReplayFile& replay, const LevelIdea& idea,
                       const Settings& settings)
    : probe(probe),
      replay(replay),
      idea(idea),
      settings(settings),
      solution(KeyPlan::fromRuns(replay.runs)),
      random(settings.seed) {}

TrapSearch::Point TrapSearch::playerPoint() const {
    const Player& player = LevelParser::getInstance().player;
    return {player.getPosition().x, player.getPosition().y, player.horizontalSpeed, player.verticalSpeed};
}

int TrapSearch::toward() const {
    return exitPosition.x >= LevelParser::getInstance().player.getPosition().x ? 1 : -1;
}

void TrapSearch::recordTrajectory() {
    probe.restart();
    exitPosition = LevelParser::getInstance().exit.getPosition();
    trajectory.assign(1, playerPoint());
    while (!probe.over() && probe.frame() < replay.limit) {
        probe.step(probe.frame() < solution.size() ? solution.at(probe.frame()) : 0);
        if (!probe.over()) trajectory.push_back(playerPoint());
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

bool TrapSearch::replayPrefix(const KeyPlan& prefix) {
    probe.restart();
    for (int i = 0; i < prefix.size() && !probe.over(); ++i) probe.step(prefix.at(i));
    return !probe.over();
}

LevelProbe::Outcome TrapSearch::tryContinuation(const KeyPlan& prefix, Policy policy, int rank, int horizon,
                                                KeyPlan& played) {
    played = prefix;
    if (!replayPrefix(prefix)) return probe.current();
    const int end = probe.frame() + horizon;
    int lead = 0;
    if (policy == RANDOM_THEN_SUFFIX)
        lead = LEAD_SHORTEST + static_cast<int>(random.below(LEAD_LONGEST - LEAD_SHORTEST + 1));
    if (policy == RANDOM) lead = horizon;
    for (int i = 0; i < lead && !probe.over() && probe.frame() < end; ++i)
        stepAndWatch(random.next(toward()), played);
    if (!probe.over() && probe.frame() < end) {
        for (int from = anchor(rank); !probe.over() && probe.frame() < end; ++from)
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
        // First the replay from the nearest frames, then random play with and
        // without the replay after it, in turn.
        Policy policy = SUFFIX;
        int rank = tried;
        if (tried >= 3) {
            policy = tried % 2 ? RANDOM_THEN_SUFFIX : RANDOM;
            rank = static_cast<int>(random.below(3));
        }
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

bool TrapSearch::nearKnownTrap(const ql::Vector& position) const {
    for (const Finding& finding : findings)
        if (finding.kind != Finding::SKIP && position.x >= finding.left - SAME_TRAP &&
            position.x <= finding.right + SAME_TRAP && position.y >= finding.top - SAME_TRAP &&
            position.y <= finding.bottom + SAME_TRAP)
            return true;
    return false;
}

bool TrapSearch::overlapsKnownTrap() const {
    for (const Finding& finding : findings)
        if (finding.kind != Finding::SKIP && seenLeft <= finding.right + SAME_TRAP &&
            seenRight >= finding.left - SAME_TRAP && seenTop <= finding.bottom + SAME_TRAP &&
            seenBottom >= finding.top - SAME_TRAP)
            return true;
    return false;
}

std::vector<TrapSearch::Finding> TrapSearch::run() {
    const long long start = probe.totalFrames();
    recordTrajectory();
    const int horizon = std::max(replay.limit, solutionFrames);
    while (probe.totalFrames() - start < settings.budget) {
        if (trapsFound >= settings.maxTraps && (skipFound || idea.requirements.empty())) break;
        KeyPlan prefix;
        if (!sampleState(prefix)) continue;
        const ql::Vector where = probe.current().position;
        if (nearKnownTrap(where)) continue;
        ++counts.states;
        seenLeft = seenRight = where.x;
        seenTop = seenBottom = where.y;
        bool survived = false;
        int tried = 0;
        if (winsFrom(prefix, settings.tries, horizon, survived, tried) || !survived) continue;
        // Where its continuations went overlaps a known trap: the same trap.
        if (overlapsKnownTrap()) continue;
        ++counts.candidates;
        if (winsFrom(prefix, settings.confirmTries, 2 * horizon, survived, tried)) continue;
        Finding trap;
        trap.kind = idea.trapAllowedAt(where.x, where.y) ? Finding::DECLARED_TRAP : Finding::TRAP;
        trap.plan = prefix;
        trap.position = where;
        trap.tries = settings.tries + tried;
        trap.left = seenLeft;
        trap.top = seenTop;
        trap.right = seenRight;
        trap.bottom = seenBottom;
        findings.push_back(trap);
        if (trap.kind == Finding::TRAP) ++trapsFound;
    }
    counts.frames = probe.totalFrames() - start;
    return findings;
}
