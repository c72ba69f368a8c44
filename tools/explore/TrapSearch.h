#ifndef TRAP_SEARCH_H
#define TRAP_SEARCH_H

#include "KeyPlan.h"
#include "LevelIdea.h"
#include "LevelProbe.h"
#include "ProgressKeys.h"
#include "ReplayFile.h"
#include "Vector.h"

#include <cstdint>
#include <string>
#include <vector>

/// Looks for traps and skips in one level by playing it again and again.
///
/// States are sampled along the committed replay with a short random detour
/// at a random frame (the mistakes a player makes) and along seeded random
/// runs from the start. From each state (reached again by replaying its keys
/// from a fresh start) continuations are tried until one wins: the replay's
/// remaining keys from the replay frame whose player position and speed are
/// nearest, random play biased toward the exit, a walk back to where the
/// replay's player stood still and the replay from there, and random play
/// followed by either replay way. A state none of them wins from,
/// where the player stays alive, is a candidate. It is a trap when a search
/// four times larger, with twice the time, wins from it neither, and then
/// neither do three archive searches: each keeps every place the player reached
/// together with the level's state (cubes, doors), goes back to the least
/// visited ones to play on from there, and wherever the player and the
/// level's state match a frame of the replay, plays the replay on from it. Every win
/// on the way is checked against the level's requirements: one without them
/// all is a skip.
class TrapSearch {
public:
    struct Finding {
        enum Kind { TRAP, DECLARED_TRAP, SKIP };
        Kind kind = TRAP;
        /// Keys from the level's start: to the trapped state, or the whole skip.
        KeyPlan plan;
        /// The trapped player's position (TRAP), or where the exit was reached.
        ql::Vector position;
        /// Continuations tried from the trapped state.
        int tries = 0;
        /// Where those continuations took the player (TRAP): the trap's extent.
        float left = 0, top = 0, right = 0, bottom = 0;
        /// levelState at the trapped state: traps with other cubes or doors are other traps.
        uint64_t state = 0;
        /// Requirements a skip did without.
        std::vector<std::string> missing;
        /// The trap-ok rectangles (indices in the idea's trapAreas) holding
        /// the trapped player: one for a DECLARED_TRAP, more is a fault.
        std::vector<int> areas;
    };

    struct Settings {
        long long budget = 240000;
        uint64_t seed = 1;
        /// Continuations tried from each sampled state, and to confirm a candidate.
        int tries = 12;
        int confirmTries = 48;
        /// Frames of each of the three archive searches that have the last
        /// word on a candidate (at least a twelfth of the budget).
        long long archiveFrames = 100000;
        /// Confirmed traps after which the search stops looking for more.
        int maxTraps = 3;
    };

    struct Tally {
        long long frames = 0;
        int states = 0;
        int candidates = 0;
        int wins = 0;
        /// Candidates left unconfirmed when the budget ran out: outside every
        /// trap-ok rectangle (each may be a trap not found), and inside one.
        int unconfirmed = 0;
        int declaredUnconfirmed = 0;
    };

    TrapSearch(LevelProbe& probe, const ReplayFile& replay, const LevelIdea& idea, const Settings& settings);

    std::vector<Finding> run();
    /// Checks only the state after prefix: a TRAP (or DECLARED_TRAP) finding
    /// when it is one, else none; a win found on the way is in escape.
    std::vector<Finding> checkState(const KeyPlan& prefix, KeyPlan& escape);
    const Tally& tally() const { return counts; }

private:
    struct Point {
        float x, y, vx, vy;
        bool airborne;
        bool standing() const { return !airborne && vx == 0.0f && vy == 0.0f; }
    };
    enum Policy { SUFFIX, RANDOM, RANDOM_THEN_SUFFIX, HOME, RANDOM_THEN_HOME, BACK };
    /// A sampled state no quick continuation won from, waiting to be confirmed.
    struct Candidate {
        KeyPlan prefix;
        ql::Vector where;
        uint64_t state;
        /// Where the quick continuations took the player.
        float left, top, right, bottom;
        /// Inside a trap-ok rectangle: confirmed after the others.
        bool declared;
    };

    void recordTrajectory();
    Point playerPoint() const;
    int toward() const;
    /// The replay frame (state after that many frames) ranked rank-th nearest to now.
    int anchor(int rank) const;
    /// The replay frame, ranked rank-th nearest, where the replay's player
    /// stood still on the floor the player is on now (any floor when none
    /// is on this one); -1 when it never stood still.
    int standingAnchor(int rank) const;
    /// Plays the replay's keys backwards and mirrored (A for D) from the
    /// nearest replay frame to the last place before it where the replay's
    /// player stood still: the way back over the pits and steps it jumped.
    /// The frame it stood at, or -1 when it never stood before.
    int goBack(int rank, int end, KeyPlan& played);
    /// Confirms the candidates, those outside every trap-ok rectangle
    /// first; past the budget (and one confirmed) the rest are counted.
    void confirm(std::vector<Candidate>& candidates, long long start, int horizon, bool& confirmedOne);
    /// A candidate's way out (the keys after its prefix), kept to try on later candidates.
    struct Escape {
        ql::Vector where;
        uint64_t state;
        KeyPlan keys;
    };
    /// Keeps the last win's keys past the candidate's prefix.
    void keepEscape(const Candidate& candidate);
    /// Whether the kept way out of a nearby candidate with the same cubes
    /// and doors also wins from this one.
    bool knownEscapeWins(const Candidate& candidate);
    /// Stands still until the doors are as the replay had them at frame
    /// target, and the guns on the same beat (or a while has passed).
    void waitForDoors(int target, int end, KeyPlan& played);
    /// Walks to where the replay's player stood at frame target and stops
    /// there (jumping where a walk is stopped). False when it cannot.
    bool walkTo(int target, int end, KeyPlan& played);
    /// Restarts and plays prefix; false when it does not reach its end alive.
    bool replayPrefix(const KeyPlan& prefix);
    /// From the state after prefix: one continuation, at most horizon frames.
    /// played gets prefix and continuation.
    LevelProbe::Outcome tryContinuation(const KeyPlan& prefix, Policy policy, int rank, int horizon,
                                        KeyPlan& played);
    /// True when some continuation wins; survived: one ran out its time alive.
    bool winsFrom(const KeyPlan& prefix, int tries, int horizon, bool& survived, int& tried);
    void noteWin(const KeyPlan& played, const LevelProbe::Outcome& outcome);
    bool sampleState(KeyPlan& prefix);
    /// What the player changes in a level for good: the cubes' places and
    /// the doors' (switched walls') states.
    struct LevelState {
        std::vector<ql::Vector> cubes;
        uint64_t doors = 0;
        /// Cubes to the nearest cell, and the doors, as a number.
        uint64_t key() const;
        /// The same doors: the replay may go on from here.
        bool matches(const LevelState& other) const;
    };
    static LevelState levelState();
    /// Archive search from the state after prefix for frames frames; true
    /// when it wins. hunt: looking for skips (runs that used every idea
    /// are dropped; the replay is played on whatever the doors' states).
    bool archiveWins(const KeyPlan& prefix, long long frames, bool hunt);
    /// Three archive searches from the state after prefix, each afresh.
    bool archiveSearchesWin(const KeyPlan& prefix);
    bool nearKnownTrap(const ql::Vector& position, uint64_t state) const;
    bool overlapsKnownTrap(uint64_t state) const;
    /// Steps the probe and widens the area seen by continuations.
    void stepAndWatch(KeyPlan::Mask keys, KeyPlan& played);

    LevelProbe& probe;
    const ReplayFile& replay;
    const LevelIdea& idea;
    Settings settings;
    KeyPlan solution;
    int solutionFrames = 0;
    std::vector<Point> trajectory;
    /// levelState after each replay frame.
    std::vector<LevelState> trajectoryStates;
    ql::Vector exitPosition;
    std::vector<Escape> escapes;
    /// The level has guns: a replay played on must keep their beat.
    bool hasGuns = false;
    ProgressKeys random;
    std::vector<Finding> findings;
    bool skipFound = false;
    /// Keys of the last win seen.
    KeyPlan lastWin;
    int trapsFound = 0;
    Tally counts;
    /// Area the player was in during the continuations since the last reset.
    /// A trap found at the state the prefix leads to, with the area its
    /// continuations kept the player in.
    Finding trapFinding(const KeyPlan& prefix, const ql::Vector& where, uint64_t state, int tries) const;

    float seenLeft = 0, seenTop = 0, seenRight = 0, seenBottom = 0;
};

#endif
