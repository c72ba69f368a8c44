#ifndef PROGRESS_H
#define PROGRESS_H

#include <vector>

/// What a player has done in the level sequence: the furthest level reached
/// and, for each level finished, the fewest deaths and the shortest time.
/// Times are in frames (33 ms each) from the level's start, or its last
/// restart, to the exit. Level indexes are play order, 0 first.
class Progress {
public:
    struct Best {
        bool finished = false;
        int deaths = 0;
        int frames = 0;
    };

    /// Room for levelCount levels, nothing played.
    explicit Progress(int levelCount = 0);

    int levelCount() const { return static_cast<int>(bests.size()); }
    /// True while no level beyond the first has been reached and none finished:
    /// the title then offers nothing but Enter.
    bool isEmpty() const;
    /// Index of the furthest level reached; -1 before any level was played.
    int furthest() const { return reached; }
    /// The bests of a level; an index outside 0..levelCount-1 reads as unfinished.
    const Best& best(int index) const;

    /// Notes that level index was started. True when the furthest level moved.
    bool reach(int index);
    /// Notes a finish; keeps the lower deaths and the lower frames separately
    /// (the fewest deaths and the shortest time may come from different
    /// runs). Also reaches the level. True when anything changed.
    bool finish(int index, int deaths, int frames);
    /// Nothing played.
    void clear();

private:
    int reached = -1;
    std::vector<Best> bests;
};

#endif
