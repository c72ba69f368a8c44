/*
 * Builds levels as text in memory and runs them in a Session with scripted input, so tests can
 * step frames, press and release keys, and inspect the Player and the world's objects. start
 * composes the level and starts it; the record builders return text for its records argument.
 * Drawing is turned off, since nothing looks at the picture.
 */
#include "PhysicsLab.h"

#include "LevelParser.h"
#include "Player.h"
#include "WorldManager.h"

#include <cstdio>
#include <string>

namespace {

std::string position(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// Two decimals, as authors write strengths ("-1.00" reads as -1.0).
std::string real(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

PhysicsLab::PhysicsLab() {
    // Nobody reads the picture: drawing into it would only cost time.
    session.setRecording(false);
}

void PhysicsLab::start(int spawnX, const std::string& records, bool withFloor, bool settle) {
    std::string text;
    for (int line = 0; line < 24; ++line) text += "\n";
    text += "eol\nspawn " + position(spawnX, DROP_ROW) + "\nfin 0,0\n";
    // An 80-cell wall from column 0 at FLOOR_ROW, placed ahead of the caller's records.
    if (withFloor) text += horizontal(80, 0, FLOOR_ROW);
    text += records;
    // A fresh input source, so keys held in an earlier scene do not carry over.
    session.input() = ql::ScriptedInputSource();
    session.startLevelText("physics scene", text);
    if (!settle) return;
    Player& figure = player();
    // At least 2 and at most 30 frames, stopping once the Player is on the ground with zero
    // vertical speed.
    for (int i = 0; i < 30 && (i < 2 || figure.airborne || figure.verticalSpeed != 0.0f); ++i) frame();
}

void PhysicsLab::frame() {
    session.frame();
}

void PhysicsLab::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void PhysicsLab::press(int key) {
    session.input().pressKey(key);
}

void PhysicsLab::release(int key) {
    session.input().releaseKey(key);
}

Player& PhysicsLab::player() {
    return LevelParser::getInstance().player;
}

std::vector<ql::Object*> PhysicsLab::objects(const std::string& type) {
    std::vector<ql::Object*> found;
    // Objects are matched by exact type string, in the world manager's order.
    const ql::ObjectArray all = ql::WorldManager::getInstance().getAllObjects();
    for (int i = 0; i < all.getCount(); ++i)
        if (all[i]->getType() == type) found.push_back(all[i]);
    return found;
}

std::string PhysicsLab::horizontal(int length, int x, int y) {
    return "horizontal\nhlength " + std::to_string(length) + "\nhpos " + position(x, y) + "\neoh\n";
}

std::string PhysicsLab::spring(double strength, int x, int y) {
    return "spring\nsinten " + real(strength) + "\nspos " + position(x, y) + "\neosp\n";
}

std::string PhysicsLab::belt(double strength, int x, int y) {
    return "belt\nbinten " + real(strength) + "\nbpos " + position(x, y) + "\neob\n";
}

std::string PhysicsLab::cube(int x, int y) {
    return "cube\ncpos " + position(x, y) + "\neoc\n";
}

std::string PhysicsLab::gun(int direction, int x, int y) {
    return "gun\ngdir " + std::to_string(direction) + "\ngpos " + position(x, y) + "\neog\n";
}

std::string PhysicsLab::twoWay(int x, int y, int leftLimit, int rightLimit) {
    // Both limits take the platform's row y; only their columns are given.
    return "twoway\ntwpos " + position(x, y) + "\ntwrpos " + position(rightLimit, y) + "\ntwlpos " +
           position(leftLimit, y) + "\neotw\n";
}
