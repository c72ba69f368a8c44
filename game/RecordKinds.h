#ifndef RECORD_KINDS_H
#define RECORD_KINDS_H

#include "LevelRecordKind.h"

#include <vector>

/// The game's own kinds of record, in the order keyword lines are matched.
class RecordKinds {
public:
    static const std::vector<LevelRecordKind>& builtIn();
};

#endif
