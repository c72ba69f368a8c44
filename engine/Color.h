#ifndef QL_COLOR_H
#define QL_COLOR_H

namespace ql {

/// The eight colours a character can be drawn in. Colours travel as plain
/// ints; a value outside 0..7 keeps the colour of the cell drawn before it.
enum Color { BLACK = 0, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE };

} // namespace ql

#endif
