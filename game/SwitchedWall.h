#ifndef SWITCHED_WALL_H
#define SWITCHED_WALL_H

#include "CellRun.h"
#include "Object.h"

#include <string>

/// A run of blue "#" cells that buttons switch between present (drawn, SOLID)
/// and absent (hidden, GHOST). It never travels. The base of MovingWall (a
/// column) and MovingPlatform (a row).
class SwitchedWall : public ql::Object {
public:
    /// "button" whose triggerPosition equals the position exactly: toggles,
    /// unless one-shot (retrigger false) and already toggled once.
    int eventHandler(const ql::Event* event) override;
    /// Nothing while invisible; else "#" in BLUE in each of the length cells.
    void draw() override;

    /// Sets invisible and the solidity that goes with it.
    void setInvisible(bool value);

    int length;
    bool invisible;
    bool retrigger;
    int toggleCount;

protected:
    /// length in cells; starts present, one-shot, never toggled; altitude 3.
    SwitchedWall(int length, const std::string& type, RunDirection direction);

private:
    RunDirection direction;
};

#endif
