#ifndef PHYSICS_TABLES_H
#define PHYSICS_TABLES_H

#include <string>

class PhysicsLab;

/// The level author's tables of the game's physics, as markdown: measured
/// now by PhysicsMeasures in the lab's tiny levels, so the page that shows
/// them can be checked against the game (PhysicsBlock).
namespace PhysicsTables {

/// Spring strengths tabled: the editor's 0.1 steps around the shipped -1.0 and -1.4.
constexpr double SPRING_STRENGTHS[] = {-0.5, -0.6, -0.7, -0.8, -0.9, -1.0, -1.1, -1.2, -1.3, -1.4, -1.5};
/// Belt strengths tabled: the shipped ones (-0.08, -0.04, 0.05, 0.3) and the
/// editor's 0.05 steps between.
constexpr double BELT_STRENGTHS[] = {-0.08, -0.04, 0.05, 0.1, 0.15, 0.2, 0.3};

std::string markdown(PhysicsLab& lab);

} // namespace PhysicsTables

#endif
