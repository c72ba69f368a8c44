#ifndef PHYSICS_MEASURES_H
#define PHYSICS_MEASURES_H

class PhysicsLab;

/// The game's physics measured in tiny levels (PhysicsLab), in the units a
/// level author uses: cells across, rows up, frames (30 a second). Every
/// figure is read off the real objects as frames run; none is computed from
/// the constants, so a change to the game's rules shows here.
namespace PhysicsMeasures {

/// Walking from a standstill on the floor with one key held, then letting go.
struct Walk {
    float topSpeed;    // cells a frame, as a positive number
    int framesToTop;   // held frames until the top speed is reached
    float cellsToTop;  // cells covered in those frames
    int framesToStop;  // frames after the release until the speed is 0
    float cellsToStop; // cells covered in those frames
};
Walk walk(PhysicsLab& lab, int key);

/// A flight from the floor back down to the same floor.
struct Flight {
    float rise;      // rows from the floor height to the highest point
    int framesToTop; // frames from the last frame on the floor to the highest point
    int airFrames;   // frames from the last frame on the floor to the landing frame
    float across;    // cells from where it left the floor to where it landed
    int againAfter;  // with Space held: frames from the landing to the next rise (else 0)
};
enum class JumpStart {
    STANDING_TAP,  // Space tapped, no walking key
    STANDING_HELD, // Space held until the landing
    WALK_AND_JUMP, // D and Space pressed together from a standstill
    RUNNING,       // Space tapped at top speed, D held
};
Flight jump(PhysicsLab& lab, JumpStart how);

/// Rows of the highest step the player climbs by holding D and Space
/// against its face (a wall as high as the step).
int highestStep(PhysicsLab& lab);
/// Cells of the widest gap in the floor that a running jump from the top
/// speed crosses, taken off at the best frame.
int widestGap(PhysicsLab& lab);

/// A cube on the floor pushed by F from the player standing next to it.
struct Slide {
    float firstFrame; // cells moved in the first frame
    float cells;      // cells moved until it stops
    int frames;       // frames it moves
};
Slide cubePush(PhysicsLab& lab, bool holdF);

/// A spring on the floor met by the player at top speed (D held) and by a
/// cube pushed into it with F.
struct Throw {
    Flight player;
    Flight cube;
};
Throw spring(PhysicsLab& lab, double strength);

/// A run of belts on the floor (BELT_RUN cells) with a cube, then the player,
/// set down at its upstream end, no key held.
constexpr int BELT_RUN = 20;
struct Carry {
    float cubeSpeed;      // cells a frame the cube moves on the belts
    float cubePastEnd;    // cells the cube slides past the run's end (0: it stays on)
    int playerFrames;     // frames until the player is off the run (-1: it stays on)
    float playerSpeedOff; // cells a frame as it leaves the run
};
Carry belt(PhysicsLab& lab, double strength);

/// A walker on the floor patrolling between limit columns.
struct Patrol {
    float step;     // cells a frame while walking
    float leftmost; // columns it reaches
    float rightmost;
    int turnFrames; // frames standing still at each end
    int roundTrip;  // frames from one visit to the right end to the next
};
Patrol patrol(PhysicsLab& lab, int leftLimit, int rightLimit);

/// A gun firing right from the start of its level.
struct Fire {
    int firstShot;     // the level's frame (from 1) in which the first bullet appears
    int period;        // frames between two shots
    float bulletSpeed; // cells a frame
};
Fire gun(PhysicsLab& lab);

} // namespace PhysicsMeasures

#endif
