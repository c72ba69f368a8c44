#ifndef LEVEL_LOADER_H
#define LEVEL_LOADER_H

#include "Object.h"
#include "Vector.h"

#include <functional>
#include <istream>

/// Reads a level from any stream (a file, or a document held in memory):
/// the 24 header lines and "eol", where the Player starts and where the
/// Exit stands, then one object per record, built by the record's kind. It
/// logs every problem with the loader's words and places nothing itself:
/// whoever loads says what to do with the start and with each object.
class LevelRecordKind;

class LevelLoader {
public:
    /// Where the level puts the Player and the Exit.
    struct Start {
        ql::Vector spawn;
        ql::Vector exit;
    };

    /// Reads the header and the "spawn" and "fin" lines. False (with "No end
    /// level token." logged, the stream just past line 25) when line 25 is
    /// not "eol": the level then has nothing to place.
    static bool readStart(std::istream& stream, Start& start);

    /// Takes each object as soon as its record's body is read, before its
    /// end line is checked.
    using Keep = std::function<void(ql::Object*)>;
    /// Reads records up to the end of the stream: a line that is no kind's
    /// keyword logs "Couldnt determine line.", a record whose end line is
    /// wrong logs "No end button token" after its object is kept.
    static void readRecords(std::istream& stream, const Keep& keep);
    /// Reads one record of this kind, the stream just past its keyword line,
    /// and leaves the stream just past its end line.
    static void readRecord(std::istream& stream, const LevelRecordKind& kind, const Keep& keep);
};

#endif
