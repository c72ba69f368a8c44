#ifndef CELL_RUN_H
#define CELL_RUN_H

#include "Vector.h"

/// Direction of a run of cells.
enum class RunDirection { ACROSS, DOWN };

/// Draws length copies of character from start, one cell apart across (x + i)
/// or down (y + i). Cells that cannot meet the view are skipped, so a huge
/// length costs no time; a length of 0 or less draws nothing.
void drawCellRun(const ql::Vector& start, int length, RunDirection direction, char character, int color);

#endif
