/*
 * Builds the page's physics block as markdown. Each section function runs its measurements in the
 * lab, then writes an explaining paragraph and a table made with row, and markdown joins the
 * sections in a fixed order. Each measurement starts its own level, so no section depends on
 * another's scene. The result is compared as text with the page's block, so any change to wording,
 * number format or order shows as a difference.
 */
#include "PhysicsTables.h"

#include "Keys.h"
#include "PhysicsLab.h"
#include "PhysicsMeasures.h"

#include <cstdio>
#include <string>

namespace PhysicsTables {

namespace {

using namespace PhysicsMeasures;

// Two decimals for distances and strengths. A small negative such as -0.001 prints as -0.00 and is
// turned into 0.00.
std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    // -0.00 reads as a sign error to an author.
    return std::string(text) == "-0.00" ? "0.00" : text;
}

// Speeds to the thousandth: the walking speeds are 1.05 and 1.125.
std::string speed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string whole(int value) {
    return std::to_string(value);
}

// Sets each cell between single spaces and pipes: row({"a", "b"}) gives "| a | b |" and a line
// end.
std::string row(std::initializer_list<std::string> cells) {
    std::string line = "|";
    for (const std::string& cell : cells) line += " " + cell + " |";
    return line + "\n";
}

// Two rows, D then A, each a separate walk from a standstill in its own level.
std::string walking(PhysicsLab& lab) {
    std::string out =
        "**Walking.** The player stands on a floor, holds D (or A) for 30 frames and lets go; "
        "speeds are read after every frame.\n\n"
        "| Key held | Top speed (cells a frame) | Frames to reach it | Cells covered meanwhile | "
        "Frames to stop after letting go | Cells slid meanwhile |\n"
        "|---|---|---|---|---|---|\n";
    const struct {
        int key;
        const char* name;
    } keys[] = {{ql::key::D, "D (right)"}, {ql::key::A, "A (left)"}};
    for (const auto& key : keys) {
        const Walk w = walk(lab, key.key);
        // topSpeed goes through speed for three decimals, and the distances through fixed.
        out += row({key.name, speed(w.topSpeed), whole(w.framesToTop), fixed(w.cellsToTop),
                    whole(w.framesToStop), fixed(w.cellsToStop)});
    }
    return out;
}

std::string jumping(PhysicsLab& lab) {
    std::string out =
        "**Jumping.** The player jumps from a floor and lands on the same floor; the rise is from its "
        "height standing to the highest point, the frames count from the frame Space is pressed in.\n\n"
        "| Jump | Rise (rows) | Frames to the top | Frames in the air | Cells across |\n"
        "|---|---|---|---|---|\n";
    const struct {
        JumpStart how;
        const char* name;
    } jumps[] = {{JumpStart::STANDING_TAP, "Standing, Space tapped"},
                 {JumpStart::STANDING_HELD, "Standing, Space held"},
                 {JumpStart::WALK_AND_JUMP, "From a standstill, D and Space pressed together"},
                 {JumpStart::RUNNING, "Running at the top speed (D held)"}};
    for (const auto& j : jumps) {
        const Flight f = jump(lab, j.how);
        std::string name = j.name;
        // The note on rising again is added only when againAfter is set, which happens only in the
        // held-Space jump.
        if (f.againAfter > 0)
            name += " (it rises again " + whole(f.againAfter) + (f.againAfter == 1 ? " frame" : " frames") +
                    " after landing)";
        // Frame counts are whole numbers; rise and across have two decimals.
        out += row({name, fixed(f.rise), whole(f.framesToTop), whole(f.airFrames), fixed(f.across)});
    }
    out += "\n**What a jump clears.** Tried in the game: the highest step climbed by holding D and Space "
           "against its face, and the widest gap in a floor crossed by a running jump (D held from a "
           "standstill 35 cells before the edge, Space tapped in the best of the last frames before it; a "
           "gap narrower than the player is walked over).\n\n"
           "| Obstacle | Largest cleared |\n"
           "|---|---|\n";
    // Each of these runs many levels: up to 8 steps, and per gap a walk plus up to 9 take-off
    // tries.
    out += row({"Step up (its top above the floor the player stands on)", whole(highestStep(lab)) + " rows"});
    out += row({"Gap in the floor", whole(widestGap(lab)) + " cells"});
    return out;
}

std::string cubes(PhysicsLab& lab) {
    std::string out =
        "**Cubes.** The player stands one cell left of a cube on the floor and presses F; a cube "
        "loses 0.06 cells a frame of its speed as it slides.\n\n"
        "| F | First frame (cells) | Cells slid | Frames sliding |\n"
        "|---|---|---|---|\n";
    // Tapped first, then held, each in its own level.
    const Slide tapped = cubePush(lab, false);
    out += row({"Tapped", fixed(tapped.firstFrame), fixed(tapped.cells), whole(tapped.frames)});
    const Slide held = cubePush(lab, true);
    out += row({"Held (it pushes while the player is near)", fixed(held.firstFrame), fixed(held.cells),
                whole(held.frames)});
    return out;
}

std::string springs(PhysicsLab& lab) {
    std::string out =
        "**Springs.** A spring on the floor: the player runs into it at the top speed with D held "
        "and lands on the same floor; a cube is pushed into it with F (it falls back onto the "
        "spring and bounces on, so only its rise is given). The top of the screen stops a throw at row 0.\n\n"
        "| Strength (`sinten`) | Player: rise (rows) | Frames to the top | Frames in the air | "
        "Cells across | Cube: rise (rows) |\n"
        "|---|---|---|---|---|---|\n";
    // One row per strength, in the order of SPRING_STRENGTHS; each row runs a player scene and a
    // cube scene.
    for (double strength : SPRING_STRENGTHS) {
        const Throw t = spring(lab, strength);
        out += row({fixed(strength), fixed(t.player.rise), whole(t.player.framesToTop),
                    whole(t.player.airFrames), fixed(t.player.across), fixed(t.cube.rise)});
    }
    return out;
}

std::string belts(PhysicsLab& lab) {
    std::string out = "**Belts.** A run of " + whole(BELT_RUN) +
                      " cells of belts (five) on the floor; a cube, then the player, is set down at "
                      "its upstream end with no key held. A cube takes the belt's speed at every "
                      "touch. The player gets it added at every move that touches a belt, once for "
                      "each belt touched, so on a run it speeds up frame after frame, even where the "
                      "belt is slower than the player's friction (0.075 a frame).\n\n"
                      "| Strength (`binten`) | Cube: cells a frame | Cube: comes to rest past the end "
                      "(cells) | Player: frames to leave the run | Player: cells a frame leaving it |\n"
                      "|---|---|---|---|---|\n";
    for (double strength : BELT_STRENGTHS) {
        const Carry c = belt(lab, strength);
        // The -1 defaults print as "stays on"; when the player stays on, its leaving speed is not
        // set and prints as "-".
        out += row({fixed(strength), fixed(c.cubeSpeed),
                    c.cubePastEnd < 0.0f ? "stays on" : fixed(c.cubePastEnd),
                    c.playerFrames < 0 ? "stays on" : whole(c.playerFrames),
                    c.playerFrames < 0 ? "-" : fixed(c.playerSpeedOff)});
    }
    return out;
}

std::string enemies(PhysicsLab& lab) {
    // Limits 30 and 40 match the figures that the paragraph and the rows below name.
    const Patrol p = patrol(lab, 30, 40);
    const Fire f = gun(lab);
    std::string out =
        "**Enemies.** A walker (`twoway`) with limits 30 and 40 on the floor, and a gun firing right, "
        "both followed from the first frame of their level.\n\n"
        "| Figure | Measured |\n"
        "|---|---|\n";
    out += row({"Walker's step", fixed(p.step) + " cells a frame"});
    out += row({"Walker's patrol with limits 30 and 40",
                "columns " + fixed(p.leftmost) + " to " + fixed(p.rightmost)});
    out += row({"Walker standing still to turn",
                whole(p.turnFrames) + (p.turnFrames == 1 ? " frame" : " frames") + " at each end"});
    out += row({"Walker's round trip", whole(p.roundTrip) + " frames"});
    out += row({"Gun's first shot", "frame " + whole(f.firstShot) + " of the level"});
    out += row({"Gun's period", whole(f.period) + " frames"});
    out += row({"Bullet's speed", fixed(f.bulletSpeed) + " cells a frame"});
    return out;
}

} // namespace

// Each section ends with its own line end plus one more, which leaves a blank line between
// sections and after the last.
std::string markdown(PhysicsLab& lab) {
    // Blank lines inside the markers keep the tables apart from the comments.
    std::string out =
        "\nThe game runs 30 frames a second (33 ms a frame). Distances are cells (columns) across "
        "and rows up or down, speeds cells a frame. Each scene is a tiny level read by the game's "
        "loader and stepped a whole frame at a time, as the game steps it.\n\n";
    out += walking(lab) + "\n";
    out += jumping(lab) + "\n";
    out += cubes(lab) + "\n";
    out += springs(lab) + "\n";
    out += belts(lab) + "\n";
    out += enemies(lab) + "\n";
    return out;
}

} // namespace PhysicsTables
