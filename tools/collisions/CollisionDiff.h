#ifndef COLLISION_DIFF_H
#define COLLISION_DIFF_H

#include "Session.h"

#include <cstdint>
#include <string>

/// Plays input in the session with whatever collision search the world uses,
/// and fingerprints the play frame by frame: every object's type, position
/// (exact bits) and solidity and the recorded picture. Two processes, one
/// scanning and one checking the grid against the scan, print the same
/// fingerprints when the grid changes nothing.
class CollisionDiff {
public:
    struct Result {
        std::uint64_t print = 0;
        int frames = 0;
        /// Queries the world compared during the play (VERIFY mode) and how
        /// many gave different answers.
        long long compared = 0;
        long long mismatches = 0;
    };

    explicit CollisionDiff(Session& session) : session(session) {}

    /// A replay file (a level's or the whole game's), to its goal or limit.
    Result replay(const std::string& path);
    /// A level file (which need not load), seeded random keys for frames frames.
    Result level(const std::string& path, std::uint64_t seed, int frames);
    /// The soak (every level, replays and random keys) for frames frames.
    Result soak(std::uint64_t seed, long long frames, const std::string& replayFolder);

private:
    template <typename Play>
    Result counted(Play play);
    void fingerprint(std::uint64_t& print) const;

    Session& session;
};

#endif
