#ifndef LEVEL_LINT_H
#define LEVEL_LINT_H

#include "LevelRecordReader.h"
#include "LintProblem.h"
#include "Session.h"

#include <string>
#include <vector>

namespace ql {
class Object;
}

/// Checks a level file: everything the level loader would log (from
/// LevelRecordReader, with the line to blame), then the
/// level as the real loader builds it, against the pitfalls of level design:
/// a stale header, movers stuck on or in something at their start, the
/// invisible solid cell (0, 0), falls through thin floors, triggers that
/// work nothing, moving walls no button names, objects outside the world,
/// words that run off the screen, a line feed after the last record, more
/// records than the world holds twice over (a restart needs room for both
/// copies of the level).
class LevelLint {
public:
    /// A box as its two corners.
    struct Extent {
        float x1, y1, x2, y2;
    };
    /// Contacts told one by one for each mover; the rest are counted in one
    /// line, so a pile of thousands of cubes stays a readable report.
    static constexpr int CONTACTS_TOLD = 8;

    explicit LevelLint(Session& session) : session(session) {}

    std::vector<LintProblem> check(const std::string& path, const std::string& bytes);

private:
    /// Values that choose no sprite for a kind that names its choices
    /// (LevelRecordKind::spriteChoice: a spike's direction).
    void checkSpikeDirections();
    void checkHeader(const std::string& bytes);
    void checkGeometry();
    void checkMover(const std::string& name, int line, ql::Object* mover, bool player);
    void checkFall(const std::string& name, int line, ql::Object* mover, bool player);
    /// Actors (the player, cubes, walkers) whose picture where they come to
    /// rest, or along a walker's patrol, shares cells with another picture.
    void checkRestingPlaces();
    /// The cells a record's object is drawn in at the start; false when it draws none.
    bool drawnCells(const LintRecord& record, int& x1, int& y1, int& x2, int& y2) const;
    /// The top the mover comes to rest at after a straight fall onto the floors below it.
    float restingY(const ql::Object* mover, const std::vector<Extent>& floors) const;
    void checkTriggers();
    void checkCapacity();
    void checkWords(const LintRecord& record);
    void report(int line, const std::string& message);
    std::string describe(const LintRecord& record) const;
    /// The solid objects of the level with their boxes, in record order:
    /// what movers are checked against, gathered once.
    void gatherSolids();

    struct Solid {
        const LintRecord* record;
        Extent box;
    };

    Session& session;
    std::string path;
    std::vector<LintProblem> problems;
    std::vector<LintRecord> records;
    std::vector<Solid> solids;
    /// Movers found falling through a thin floor: they rest nowhere the check could name.
    std::vector<const ql::Object*> fallsThrough;
    int spawnLine = 26;
    int finLine = 27;
};

#endif
