/*
 * Measures the game's physics by playing tiny levels through PhysicsLab. Each function starts a
 * fresh level with lab.start, presses keys, runs frames and reads positions and speeds off the
 * player, or off objects found by type name. followPlayer is the flight tracker shared by jump,
 * crosses and spring, and tap makes a key act in a single frame. Every loop is capped by a frame
 * count, so a figure that never comes about keeps its starting value (0, or -1 in Carry). Smaller
 * y is higher, so a rise is the start y minus the highest y.
 */
#include "PhysicsMeasures.h"

#include "Cube.h"
#include "GunEnemy.h"
#include "Keys.h"
#include "Object.h"
#include "PhysicsLab.h"
#include "Player.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace PhysicsMeasures {

namespace {

// Positions are floats moved by float steps: a mover at rest on the floor
// reads the same y every frame, so this only keeps rounding out of "rose".
constexpr float SAME_HEIGHT = 1e-3f;

// Used where a single push or a single jump is wanted; a held key is a press alone, released later
// by the caller.
void tap(PhysicsLab& lab, int key) {
    // Pressed and released before the frame: both arrive in that frame.
    lab.press(key);
    lab.release(key);
}

// The first object of that type in world order, or nullptr if there is none; callers then skip
// that scene.
ql::Object* only(const std::string& type) {
    const std::vector<ql::Object*> found = PhysicsLab::objects(type);
    return found.empty() ? nullptr : found.front();
}

/// Follows the player from the frame about to run until it lands; x0 and
/// groundY are where it stood before that frame.
Flight followPlayer(PhysicsLab& lab, float x0, float groundY) {
    Player& player = lab.player();
    Flight flight{0.0f, 0, 0, 0.0f, 0};
    // The search starts at the standing height, so a flight that never rises gives rise 0 and
    // framesToTop 0.
    float highest = groundY;
    for (int n = 1; n <= 200; ++n) {
        lab.frame();
        const float y = player.getPosition().y;
        if (y < highest) {
            highest = y;
            flight.framesToTop = n;
        }
        // The frame in which airborne clears is the landing; if none comes within 200 frames,
        // airFrames stays 0.
        if (!player.airborne) {
            flight.airFrames = n;
            break;
        }
    }
    flight.rise = groundY - highest;
    // Absolute, so a flight to the left reads the same as one to the right.
    flight.across = std::fabs(player.getPosition().x - x0);
    return flight;
}

} // namespace

Walk walk(PhysicsLab& lab, int key) {
    // D starts at column 10 and A at 60, leaving room to run either way; the scene has no records
    // but the default floor.
    lab.start(key == ql::key::D ? 10 : 60, "");
    Player& player = lab.player();
    const float x0 = player.getPosition().x;
    lab.press(key);
    std::vector<float> speeds, xs;
    for (int n = 1; n <= 30; ++n) {
        lab.frame();
        speeds.push_back(std::fabs(player.horizontalSpeed));
        xs.push_back(player.getPosition().x);
    }
    // The speed after the 30th frame is taken as the top, and framesToTop is the first frame at
    // exactly that speed. Say the speeds run 0.3, 0.6, 0.9, 1.05, 1.05: framesToTop is 4, and
    // cellsToTop is the distance after frame 4.
    Walk walk{speeds.back(), 0, 0.0f, 0, 0.0f};
    for (size_t i = 0; i < speeds.size(); ++i) {
        if (speeds[i] == walk.topSpeed) {
            walk.framesToTop = static_cast<int>(i) + 1;
            walk.cellsToTop = std::fabs(xs[i] - x0);
            break;
        }
    }
    lab.release(key);
    const float released = player.getPosition().x;
    for (int n = 1; n <= 60; ++n) {
        lab.frame();
        // Only exactly zero counts as stopped. A player still moving after 60 frames leaves
        // framesToStop 0, while cellsToStop still counts the whole slide.
        if (player.horizontalSpeed == 0.0f) {
            walk.framesToStop = n;
            break;
        }
    }
    walk.cellsToStop = std::fabs(player.getPosition().x - released);
    return walk;
}

Flight jump(PhysicsLab& lab, JumpStart how) {
    // Standing jumps start mid-floor at column 30, moving ones at 5 to leave room to the right.
    lab.start(how == JumpStart::STANDING_TAP || how == JumpStart::STANDING_HELD ? 30 : 5, "");
    Player& player = lab.player();
    if (how == JumpStart::RUNNING) {
        lab.press(ql::key::D);
        lab.frames(20); // at the top speed
    }
    if (how == JumpStart::WALK_AND_JUMP) lab.press(ql::key::D);
    // Held Space stays down through the landing, to see whether the game jumps again by itself.
    if (how == JumpStart::STANDING_HELD)
        lab.press(ql::key::SPACE);
    else
        tap(lab, ql::key::SPACE);
    // Read after any run-up and before the jump's first frame, so the flight is measured from
    // where the player stands as Space acts.
    const float groundY = player.getPosition().y;
    Flight flight = followPlayer(lab, player.getPosition().x, groundY);
    if (how == JumpStart::STANDING_HELD) {
        // With Space still held, this runs up to 30 more frames and stops at the first whose y is
        // more than SAME_HEIGHT above the ground; if none comes, againAfter stays 0.
        for (int n = 1; n <= 30 && flight.againAfter == 0; ++n) {
            lab.frame();
            if (player.getPosition().y < groundY - SAME_HEIGHT) flight.againAfter = n;
        }
    }
    lab.release(ql::key::SPACE);
    lab.release(ql::key::D);
    return flight;
}

int highestStep(PhysicsLab& lab) {
    int highest = 0;
    // Tries steps of 1 to 8 rows and stops at the first that fails, so the result is the tallest
    // of an unbroken run of successes.
    for (int rows = 1; rows <= 8; ++rows) {
        // A block of horizontal walls from column 40 to the right edge.
        std::string block;
        const int top = PhysicsLab::FLOOR_ROW - rows;
        // One 40-long wall per row, from top down to the row above the floor: 3 rows gives rows
        // 19, 20 and 21.
        for (int row = top; row < PhysicsLab::FLOOR_ROW; ++row) block += PhysicsLab::horizontal(40, 40, row);
        lab.start(30, block);
        lab.press(ql::key::D);
        lab.press(ql::key::SPACE);
        // Both keys are held for 90 frames, so repeated jumps against the face count; then 30 more
        // frames with only D let the player land.
        lab.frames(90);
        lab.release(ql::key::SPACE);
        lab.frames(30); // lands and stands
        lab.release(ql::key::D);
        const Player& player = lab.player();
        // On top means standing, not left of column 38, with the bottom edge (y plus box height)
        // less than the step's top row. This rules out a player stopped against the face or
        // standing on the floor below it.
        const bool onTop = !player.airborne && player.getPosition().x >= 38.0f &&
                           player.getPosition().y + player.getBox().vertical < static_cast<float>(top);
        if (!onTop) break;
        highest = rows;
    }
    return highest;
}

namespace {

// The left floor piece covers columns 0 to 39, and the gap opens at column 40.
constexpr int GAP_EDGE = 40;

std::string gapFloor(int gap) {
    // The right piece runs from 40 + gap to column 80: a gap of 5 gives columns 0 to 39 and 45 to
    // 79 (length 35).
    return PhysicsLab::horizontal(GAP_EDGE, 0, PhysicsLab::FLOOR_ROW) +
           PhysicsLab::horizontal(80 - GAP_EDGE - gap, GAP_EDGE + gap, PhysicsLab::FLOOR_ROW);
}

/// Whether running from column 5 and tapping Space before frame k (from 1)
/// lands the player on the far side of the gap.
bool crosses(PhysicsLab& lab, int gap, int k) {
    // No default floor, only the two pieces; the player settles at column 5 before the run.
    lab.start(5, gapFloor(gap), false);
    Player& player = lab.player();
    const float groundY = player.getPosition().y;
    lab.press(ql::key::D);
    // Runs k - 1 frames, then taps Space so that it acts in frame k.
    lab.frames(k - 1);
    if (player.airborne || player.getPosition().y != groundY) {
        lab.release(ql::key::D);
        return false; // already off the edge
    }
    tap(lab, ql::key::SPACE);
    followPlayer(lab, player.getPosition().x, groundY);
    lab.release(ql::key::D);
    // A success means landing and standing at the start height, with the right edge (x plus box
    // width) past the far edge of the gap.
    return !player.airborne && std::fabs(player.getPosition().y - groundY) < SAME_HEIGHT &&
           player.getPosition().x + player.getBox().horizontal > static_cast<float>(GAP_EDGE + gap);
}

} // namespace

int widestGap(PhysicsLab& lab) {
    int widest = 0;
    // Tries gaps of 1 to 38 cells; the first that cannot be crossed ends the search.
    for (int gap = 1; gap <= 38; ++gap) {
        // The frame it would walk off the edge; the best take-off is just before.
        lab.start(5, gapFloor(gap), false);
        const float groundY = lab.player().getPosition().y;
        lab.press(ql::key::D);
        int offEdge = 0;
        // offEdge is the first frame in which the player falls below the ground height; it stays 0
        // if that never happens within 80 frames.
        for (int n = 1; n <= 80 && offEdge == 0; ++n) {
            lab.frame();
            if (lab.player().getPosition().y > groundY + SAME_HEIGHT) offEdge = n;
        }
        // A gap narrower than the player is walked over.
        const Player& player = lab.player();
        // Never falling and ending past the far edge means the gap was crossed by walking.
        bool crossed = offEdge == 0 && player.getPosition().y == groundY &&
                       player.getPosition().x > static_cast<float>(GAP_EDGE + gap);
        lab.release(ql::key::D);
        // Each take-off from 8 frames before offEdge up to offEdge is tried in a fresh level. With
        // offEdge 0 the range is empty (k from 1 to 0).
        for (int k = std::max(1, offEdge - 8); k <= offEdge && !crossed; ++k) crossed = crosses(lab, gap, k);
        if (!crossed) break;
        widest = gap;
    }
    return widest;
}

Slide cubePush(PhysicsLab& lab, bool holdF) {
    // The player is at column 10 and the cube at 13, dropped onto the floor from DROP_ROW.
    lab.start(10, PhysicsLab::cube(13, PhysicsLab::DROP_ROW));
    Cube* cube = static_cast<Cube*>(only("Cube"));
    Slide slide{0.0f, 0.0f, 0};
    if (!cube) return slide;
    const float x0 = cube->getPosition().x;
    if (holdF)
        lab.press(ql::key::F);
    else
        tap(lab, ql::key::F);
    float last = x0;
    for (int n = 1; n <= 120; ++n) {
        lab.frame();
        const float x = cube->getPosition().x;
        // Signed: positive is a move to the right.
        if (n == 1) slide.firstFrame = x - x0;
        // frames ends up as the last frame in which the cube moved; the loop ends when its speed
        // is exactly 0, or after 120 frames.
        if (x != last) slide.frames = n;
        last = x;
        if (cube->horizontalSpeed == 0.0f) break;
    }
    lab.release(ql::key::F);
    slide.cells = last - x0;
    return slide;
}

Throw spring(PhysicsLab& lab, double strength) {
    Throw result{};
    // The player runs in from column 5; the throw starts in the frame it first rises.
    lab.start(5, PhysicsLab::spring(strength, 30, PhysicsLab::FLOOR_ROW - 1));
    Player& player = lab.player();
    const float groundY = player.getPosition().y;
    lab.press(ql::key::D);
    for (int n = 1; n <= 80; ++n) {
        // Taken before the frame, so across counts from where the player stood before rising.
        const float x = player.getPosition().x;
        lab.frame();
        if (player.getPosition().y < groundY - SAME_HEIGHT) {
            result.player = followPlayer(lab, x, groundY);
            // followPlayer began after the first frame of the throw.
            result.player.framesToTop += 1;
            result.player.airFrames += 1;
            result.player.rise = std::max(result.player.rise, groundY - player.getPosition().y);
            break;
        }
    }
    lab.release(ql::key::D);

    // The cube, pushed into the spring: how high it goes (it falls back on
    // the spring and goes on bouncing, so only the rise is its own).
    lab.start(10, PhysicsLab::cube(13, PhysicsLab::DROP_ROW) +
                      PhysicsLab::spring(strength, 20, PhysicsLab::FLOOR_ROW - 1));
    Cube* cube = static_cast<Cube*>(only("Cube"));
    if (!cube) return result;
    const float cubeGround = cube->getPosition().y;
    tap(lab, ql::key::F);
    float highest = cubeGround;
    int thrownIn = 0;
    for (int n = 1; n <= 120; ++n) {
        lab.frame();
        const float y = cube->getPosition().y;
        // thrownIn is the first frame in which the cube is more than SAME_HEIGHT above its start.
        if (thrownIn == 0 && y < cubeGround - SAME_HEIGHT) thrownIn = n;
        if (y < highest) {
            highest = y;
            // Counted from thrownIn, inclusive: thrown in frame 12 and highest in frame 20 gives
            // 9.
            result.cube.framesToTop = n - thrownIn + 1;
        }
        // The loop ends once the cube moves downward (positive verticalSpeed) within one row of
        // its start; for the cube, only rise and framesToTop are set.
        if (thrownIn != 0 && cube->verticalSpeed > 0.0f && y >= cubeGround - 1.0f) break; // back down
    }
    result.cube.rise = cubeGround - highest;
    return result;
}

Carry belt(PhysicsLab& lab, double strength) {
    constexpr int RUN_START = 30;
    constexpr int RUN_END = RUN_START + BELT_RUN;
    std::string run;
    // Belt records every 4 cells from 30 up to 50: columns 30, 34, 38, 42 and 46, five belts for a
    // BELT_RUN of 20.
    for (int x = RUN_START; x < RUN_END; x += 4)
        run += PhysicsLab::belt(strength, x, PhysicsLab::FLOOR_ROW - 1);
    // The sign of strength sets the direction, and so which end is upstream.
    const bool right = strength > 0.0;
    // -1 in cubePastEnd and in playerFrames means it stays on the run.
    Carry carry{0.0f, -1.0f, -1, 0.0f};

    // No settling, and the player is out of the way at column 2. The cube, taken as 3 cells wide
    // by the x + 3 below, starts at 30 going right or at 47 going left.
    lab.start(2, run + PhysicsLab::cube(right ? RUN_START : RUN_END - 3, PhysicsLab::DROP_ROW), true, false);
    Cube* cube = static_cast<Cube*>(only("Cube"));
    if (cube) {
        float last = cube->getPosition().x;
        bool left = false;
        int still = 0;
        // Runs until the cube has not moved for 3 frames in a row, or for 3000 frames.
        for (int n = 1; n <= 3000 && still < 3; ++n) { // a slow belt takes a while
            lab.frame();
            const float x = cube->getPosition().x;
            // The cube is on the run while its span, x to x + 3, overlaps columns 30 to 50.
            const bool onRun = x < static_cast<float>(RUN_END) && x + 3.0f > static_cast<float>(RUN_START);
            if (onRun) carry.cubeSpeed = std::max(carry.cubeSpeed, std::fabs(x - last));
            if (!onRun) left = true;
            still = x == last ? still + 1 : 0;
            last = x;
        }
        // The distance from the run's end to the cube's near edge at rest: going right and resting
        // at x = 53 gives 3.
        if (left)
            carry.cubePastEnd =
                right ? last - static_cast<float>(RUN_END) : static_cast<float>(RUN_START) - (last + 3.0f);
    }

    // The player, taken as 2 cells wide, starts at 30 going right or at 48 going left.
    lab.start(right ? RUN_START : RUN_END - 2, run, true, false);
    Player& player = lab.player();
    for (int n = 1; n <= 150; ++n) {
        lab.frame();
        const float x = player.getPosition().x;
        // Off once wholly past the run's downstream end; playerSpeedOff is its speed in that
        // frame.
        const bool off = right ? x >= static_cast<float>(RUN_END) : x + 2.0f <= static_cast<float>(RUN_START);
        if (off) {
            carry.playerFrames = n;
            carry.playerSpeedOff = std::fabs(player.horizontalSpeed);
            break;
        }
    }
    return carry;
}

Patrol patrol(PhysicsLab& lab, int leftLimit, int rightLimit) {
    // The walker drops from DROP_ROW at its left limit, and the player stays at column 5.
    lab.start(5, PhysicsLab::twoWay(leftLimit, PhysicsLab::DROP_ROW, leftLimit, rightLimit));
    Patrol result{0.0f, 0.0f, 0.0f, 0, 0};
    ql::Object* walker = only("TwoWayEnemy");
    if (!walker) return result;
    // 201 positions in all: the start, then one after each frame.
    std::vector<float> xs{walker->getPosition().x};
    for (int n = 1; n <= 200; ++n) {
        lab.frame();
        xs.push_back(walker->getPosition().x);
    }
    result.leftmost = *std::min_element(xs.begin(), xs.end());
    result.rightmost = *std::max_element(xs.begin(), xs.end());
    std::vector<size_t> arrivals; // frames at which it reaches the right end
    for (size_t i = 1; i < xs.size(); ++i) {
        result.step = std::max(result.step, std::fabs(xs[i] - xs[i - 1]));
        // An arrival is a frame where x reaches the rightmost column from elsewhere; staying there
        // does not count again.
        if (xs[i] == result.rightmost && xs[i - 1] != result.rightmost) arrivals.push_back(i);
    }
    if (arrivals.size() >= 2) {
        // Needs two arrivals within 200 frames; otherwise roundTrip and turnFrames stay 0.
        result.roundTrip = static_cast<int>(arrivals[1] - arrivals[0]);
        // turnFrames counts the frames after the first arrival in which x does not change.
        for (size_t i = arrivals[0] + 1; i < xs.size() && xs[i] == xs[i - 1]; ++i) ++result.turnFrames;
    }
    return result;
}

Fire gun(PhysicsLab& lab) {
    // A gun at column 30, row 5, with direction 1, stepped from the level's first frame without
    // settling.
    lab.start(5, PhysicsLab::gun(1, 30, 5), true, false);
    Fire fire{0, 0, 0.0f};
    std::vector<ql::Object*> before;
    ql::Object* first = nullptr;
    float firstX = 0.0f;
    for (int n = 1; n <= 200 && fire.period == 0; ++n) {
        lab.frame();
        const std::vector<ql::Object*> now = PhysicsLab::objects("Bullet");
        for (ql::Object* bullet : now) {
            // New bullets are those not in the previous frame's list, matched by pointer.
            if (std::find(before.begin(), before.end(), bullet) != before.end()) continue;
            if (fire.firstShot == 0) {
                fire.firstShot = n;
                first = bullet;
                firstX = bullet->getPosition().x;
            } else {
                // A second new bullet gives the period and ends the loop.
                fire.period = n - fire.firstShot;
            }
        }
        // The speed is the first bullet's move in the frame after it appears.
        if (first && n == fire.firstShot + 1) fire.bulletSpeed = std::fabs(first->getPosition().x - firstX);
        before = now;
    }
    return fire;
}

} // namespace PhysicsMeasures
