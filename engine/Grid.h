#ifndef QL_GRID_H
#define QL_GRID_H

namespace ql {

/// The screen: a grid of character cells shown in a window of fixed size, so
/// a cell is 12.8 × 32 pixels. The display reports these through its getters;
/// code that needs them without a display (recorded grids, level tools) uses
/// them directly.
constexpr int GRID_COLUMNS = 80;
constexpr int GRID_ROWS = 24;
/// The window, in pixels.
constexpr int WINDOW_WIDTH = 1024;
constexpr int WINDOW_HEIGHT = 768;

} // namespace ql

#endif
