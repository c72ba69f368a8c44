#ifndef BENCH_SCENES_H
#define BENCH_SCENES_H

#include "ReplayFile.h"
#include "Session.h"

#include "ObjectArray.h"

#include <string>

#include <vector>

namespace ql {
class Object;
}

/// What the benchmarks play, in the process's one headless session.
namespace benchscenes {

/// Removes every object but the level sequence, the Player, the Exit and the
/// session's listener (the level's own objects, stray bullets, screens).
void clearWorld();

/// Starts level (0..23 in play order) as the game starts it: nothing held,
/// the Player standing at the spawn with both speeds 0.
void startLevel(Session& session, int level);

/// Fills the world to total objects (at most its 5,000): scenery (walls,
/// words) everywhere and movers cubes on floors, next to the Player. Returns
/// what it made.
std::vector<ql::Object*> fillWorld(int movers, int total = ql::MAX_OBJECTS);
/// Writes a level file of cubes cube records (a pile over the whole screen
/// above one floor) into the working directory and returns its path.
std::string writeCubeLevel(int cubes);
/// Deletes what fillWorld made.
void emptyWorld(std::vector<ql::Object*>& made);

/// Median, 95th percentile, worst, mean and standard deviation of a list of times.
struct Spread {
    double median = 0;
    double p95 = 0;
    double worst = 0;
    double mean = 0;
    double deviation = 0;
};
Spread spread(std::vector<double> times);

} // namespace benchscenes

#endif
