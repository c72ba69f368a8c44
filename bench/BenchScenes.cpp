/*
 * Benchmark helpers that clear and start levels through the LevelParser singleton, fill the world
 * with heap objects that the caller later frees with emptyWorld, write a generated cube level to
 * disk, and summarize timing samples.
 */
#include "BenchScenes.h"

#include "Cube.h"
#include "DisplayWords.h"
#include "HorizontalWall.h"
#include "LevelParser.h"
#include "VerticalWall.h"
#include "WorldManager.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace benchscenes {

void clearWorld() {
    LevelParser::getInstance().clearWorld();
}

void startLevel(Session& session, int level) {
    // Input is reset before the level starts, so no key stays held into the new level.
    session.input().reset();
    LevelParser::getInstance().startLevel(level);
}

std::vector<ql::Object*> fillWorld(int movers, int total) {
    ql::WorldManager& world = ql::WorldManager::getInstance();
    std::vector<ql::Object*> made;
    // Two floors the movers stand on, and their cubes one row above them.
    for (float y : {12.0f, 21.0f}) {
        auto* floor = new HorizontalWall(80);
        floor->setPosition(ql::Vector(0, y));
        made.push_back(floor);
    }
    for (int i = 0; i < movers; ++i) {
        auto* cube = new Cube;
        // Cubes sit every 4 columns: 18 per row, the first 18 above the upper floor. For example,
        // i=20 gives x=12, y=18.5.
        cube->setPosition(ql::Vector(static_cast<float>(4 + (i % 18) * 4), i < 18 ? 9.5f : 18.5f));
        made.push_back(cube);
    }
    // Scenery over the top rows, overlapping itself, until the world is full.
    for (int i = 0; !world.liveObjects().isFull() && world.liveObjects().getCount() < total; ++i) {
        const ql::Vector at(static_cast<float>(i % 78), static_cast<float>((i / 78) % 8));
        ql::Object* scenery = nullptr;
        switch (i % 3) {
        case 0: scenery = new HorizontalWall(2); break;
        case 1: scenery = new VerticalWall(2); break;
        default: scenery = new DisplayWords("ab"); break;
        }
        scenery->setPosition(at);
        made.push_back(scenery);
    }
    return made;
}

std::string writeCubeLevel(int cubes) {
    // The 24 header lines a level starts with; only the records matter here.
    std::string text;
    for (int row = 0; row < 24; ++row) text += "..........\n";
    text += "eol\nspawn 10,2\nfin 70,20\nhorizontal\nhlength 80\nhpos 0,22\neoh\n";
    for (int i = 0; i < cubes; ++i)
        text +=
            "cube\ncpos " + std::to_string(1 + i % 78) + "," + std::to_string(1 + (i / 78) % 20) + "\neoc\n";
    const std::string path = "cubes-" + std::to_string(cubes) + ".txt";
    std::ofstream(path) << text;
    return path;
}

void emptyWorld(std::vector<ql::Object*>& made) {
    for (ql::Object* object : made) delete object;
    made.clear();
}

Spread spread(std::vector<double> times) {
    Spread result;
    // An empty list yields all zeros.
    if (times.empty()) return result;
    std::sort(times.begin(), times.end());
    // For an even count this takes the upper middle sample. With 20 times, p95 uses index 19, the
    // worst.
    result.median = times[times.size() / 2];
    result.p95 = times[times.size() * 95 / 100];
    result.worst = times.back();
    double sum = 0;
    for (double time : times) sum += time;
    result.mean = sum / static_cast<double>(times.size());
    double squares = 0;
    for (double time : times) squares += (time - result.mean) * (time - result.mean);
    // The deviation divides by n, not n-1.
    result.deviation = std::sqrt(squares / static_cast<double>(times.size()));
    return result;
}

} // namespace benchscenes
