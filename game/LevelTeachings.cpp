/*
 * Maps a level path to its teaching through its position in StartupResources::LEVELS, which
 * TEACHINGS mirrors row for row. It also derives the name shown for a level by dropping the path's
 * folder and its ".txt" suffix.
 */
#include "LevelTeachings.h"

#include "StartupResources.h"

namespace {

// In play order, the rows of StartupResources::LEVELS; at most 70 characters,
// so one fits the level select's line.
const char* const TEACHINGS[StartupResources::LEVEL_COUNT] = {
    "walking and jumping: hop a step, jump a gap, walk into the exit",
    "stairs of ledges and a wide gap; falling is safe",
    "posts to hop and floating platforms up to a high exit",
    "first spikes, alone and easy to jump",
    "spike pits between pillars, each wider than the last",
    "spikes on walls: a spiked shaft and spiked walls",
    "the two-way walker: jump it or stomp it from above",
    "walkers patrolling between rows of spikes",
    "the gun enemy: turrets facing both ways, bullets through walls",
    "widening spike pits under two guns: time each jump",
    "every hazard together",
    "buttons: a door, a bridge and a spike, each while pressed",
    "two buttons and two doors: the order matters",
    "a gentle race against a door's release delay",
    "a tighter race, with jumps on the way",
    "one-shot walls: a door, a bridge and a trap wall",
    "buttons concluded: a trapdoor, a one-shot door, a rising wall",
    "cubes: push with F, climb on one, park one on a button",
    "push a cube off a ledge onto another to climb a cliff",
    "a cube holds a bridge over spikes; a walker guards another",
    "springs throw you high: steer each throw short of the spikes",
    "belts carry you and cubes; jumps timed between bullets",
    "a belt run-up and a spring over spikes, past a walker",
    "the finale: belts, springs, buttons, bullets and a race back",
};

} // namespace

// A linear search with exact string equality. A path written any other way than in LEVELS gets the
// empty text.
const char* LevelTeachings::of(const std::string& path) {
    for (int i = 0; i < StartupResources::LEVEL_COUNT; ++i)
        if (path == StartupResources::LEVELS[i]) return TEACHINGS[i];
    return "";
}

std::string LevelTeachings::name(const std::string& path) {
    // Only '/' separates folders. A path with no slash keeps all of its text as the file name.
    const std::string::size_type slash = path.rfind('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string suffix = ".txt";
    // The suffix goes only when the name is longer than the suffix, so a file called just ".txt"
    // keeps its name. For example, "maps/a.txt" gives "a" and "maps/a.dat" stays "a.dat".
    if (file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
        file.erase(file.size() - suffix.size());
    return file;
}
