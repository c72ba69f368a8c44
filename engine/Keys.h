#ifndef QL_KEYS_H
#define QL_KEYS_H

namespace ql {

/// Key numbers as the keyboard events carry them: SFML's keyboard enumeration,
/// untranslated (WindowInputSource.cpp checks each against it). Only the keys
/// the game and its tools use are named.
namespace key {

constexpr int A = 0;
constexpr int C = 2;
constexpr int D = 3;
constexpr int F = 5;
constexpr int L = 11;
constexpr int S = 18;
constexpr int W = 22;
constexpr int ESCAPE = 36;
constexpr int SPACE = 57;
constexpr int ENTER = 58;
constexpr int UP = 73;
constexpr int DOWN = 74;
/// The highest key number (Pause); the poll tests 0 to LAST.
constexpr int LAST = 100;

} // namespace key
} // namespace ql

#endif
