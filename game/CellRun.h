#ifndef CELL_RUN_H
#define CELL_RUN_H

#include "Vector.h"

/// Direction of a run of cells.
enum class RunDirection { ACROSS, DOWN };

/// Draws length copies of character from start, one cell apart across (x + i)
/// or down (y + i). Only the cells in or just beside the view are drawn, so
/// the cost is what shows, whatever the origin (NaN and infinities included)
/// and the length; a length of 0 or less draws nothing. Returns the number of
/// cells drawn.
int drawCellRun(const ql::Vector& start, int length, RunDirection direction, char character, int color);

#endif
