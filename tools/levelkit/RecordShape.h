#ifndef RECORD_SHAPE_H
#define RECORD_SHAPE_H

#include "LevelRecord.h"
#include "Vector.h"

#include <string>
#include <vector>

/// A box of whole grid cells: columns x to x + width - 1, rows y to y + height - 1.
struct CellArea {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    bool contains(int column, int row) const {
        // Wide: a wall's length may be any int.
        return column >= x && column < static_cast<long long>(x) + width && row >= y &&
               row < static_cast<long long>(y) + height;
    }
    bool operator==(const CellArea& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

/// Where a record's object shows on screen: the cells its first picture
/// covers, as its kind's extent says (LevelRecordKind). Sprites are looked
/// up by name in the ResourceManager, as the objects look them up, so the
/// sprites must be loaded (Session does it); walls, platforms and words
/// cover the cells they draw. An object that draws nothing (no sprite for
/// its direction, a length of 0 or less, empty words, a sprite that is not
/// loaded) covers the one cell at its position, so it can still be pointed at.
class RecordShape {
public:
    /// The record's footprint; a record the loader makes no object of covers
    /// no cells (width and height 0).
    static CellArea of(const LevelRecord& record);
    /// The Player at the spawn and the Exit at fin.
    static CellArea ofSpawn(const ql::Vector& spawn);
    static CellArea ofExit(const ql::Vector& exit);
    /// The record under a cell: the last one in file order whose footprint
    /// covers it (later records are drawn over earlier ones of the same
    /// altitude); -1 when none does.
    static int recordAt(const std::vector<LevelRecord>& records, int column, int row);
    /// The records a button's triggers switch: every record of a SWITCHED
    /// kind (moving walls and platforms, spikes) standing exactly at one of
    /// the positions in its list (ptrig); none for a kind that TRIGGERS nothing.
    static std::vector<int> switchedBy(const std::vector<LevelRecord>& records, const LevelRecord& button);
    /// The sprite the record's object shows ("spikeleft", "belt2"...), as its
    /// kind chooses it; empty for walls, platforms and words, and where no
    /// sprite is shown.
    static std::string spriteName(const LevelRecord& record);
};

#endif
