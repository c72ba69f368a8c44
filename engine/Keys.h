#ifndef QL_KEYS_H
#define QL_KEYS_H

namespace ql {

/// Key numbers as the keyboard events carry them: SFML's keyboard enumeration,
/// untranslated, so every key the window can report has its name here.
/// Keyboard events and InputManager::isKeyDown take these numbers.
namespace key {

/// A key the window system could not name.
constexpr int UNKNOWN = -1;

/// Letters.
constexpr int A = 0;
constexpr int B = 1;
constexpr int C = 2;
constexpr int D = 3;
constexpr int E = 4;
constexpr int F = 5;
constexpr int G = 6;
constexpr int H = 7;
constexpr int I = 8;
constexpr int J = 9;
constexpr int K = 10;
constexpr int L = 11;
constexpr int M = 12;
constexpr int N = 13;
constexpr int O = 14;
constexpr int P = 15;
constexpr int Q = 16;
constexpr int R = 17;
constexpr int S = 18;
constexpr int T = 19;
constexpr int U = 20;
constexpr int V = 21;
constexpr int W = 22;
constexpr int X = 23;
constexpr int Y = 24;
constexpr int Z = 25;

/// The digits of the main block.
constexpr int NUM_0 = 26;
constexpr int NUM_1 = 27;
constexpr int NUM_2 = 28;
constexpr int NUM_3 = 29;
constexpr int NUM_4 = 30;
constexpr int NUM_5 = 31;
constexpr int NUM_6 = 32;
constexpr int NUM_7 = 33;
constexpr int NUM_8 = 34;
constexpr int NUM_9 = 35;

constexpr int ESCAPE = 36;

/// Modifiers, each side on its own (SYSTEM: the Windows or Super key).
constexpr int LEFT_CONTROL = 37;
constexpr int LEFT_SHIFT = 38;
constexpr int LEFT_ALT = 39;
constexpr int LEFT_SYSTEM = 40;
constexpr int RIGHT_CONTROL = 41;
constexpr int RIGHT_SHIFT = 42;
constexpr int RIGHT_ALT = 43;
constexpr int RIGHT_SYSTEM = 44;

constexpr int MENU = 45;

/// Punctuation of a US layout: TILDE is the ` key, HYPHEN the - key.
constexpr int LEFT_BRACKET = 46;
constexpr int RIGHT_BRACKET = 47;
constexpr int SEMICOLON = 48;
constexpr int COMMA = 49;
constexpr int PERIOD = 50;
constexpr int QUOTE = 51;
constexpr int SLASH = 52;
constexpr int BACKSLASH = 53;
constexpr int TILDE = 54;
constexpr int EQUAL = 55;
constexpr int HYPHEN = 56;

constexpr int SPACE = 57;
constexpr int ENTER = 58;
constexpr int BACKSPACE = 59;
constexpr int TAB = 60;
constexpr int PAGE_UP = 61;
constexpr int PAGE_DOWN = 62;
constexpr int END = 63;
constexpr int HOME = 64;

constexpr int INSERT = 65;
constexpr int DELETE = 66;

/// The keypad's operators.
constexpr int ADD = 67;
constexpr int SUBTRACT = 68;
constexpr int MULTIPLY = 69;
constexpr int DIVIDE = 70;

/// Arrows.
constexpr int LEFT = 71;
constexpr int RIGHT = 72;
constexpr int UP = 73;
constexpr int DOWN = 74;

/// The keypad's digits.
constexpr int NUMPAD_0 = 75;
constexpr int NUMPAD_1 = 76;
constexpr int NUMPAD_2 = 77;
constexpr int NUMPAD_3 = 78;
constexpr int NUMPAD_4 = 79;
constexpr int NUMPAD_5 = 80;
constexpr int NUMPAD_6 = 81;
constexpr int NUMPAD_7 = 82;
constexpr int NUMPAD_8 = 83;
constexpr int NUMPAD_9 = 84;

/// Function keys.
constexpr int F1 = 85;
constexpr int F2 = 86;
constexpr int F3 = 87;
constexpr int F4 = 88;
constexpr int F5 = 89;
constexpr int F6 = 90;
constexpr int F7 = 91;
constexpr int F8 = 92;
constexpr int F9 = 93;
constexpr int F10 = 94;
constexpr int F11 = 95;
constexpr int F12 = 96;
constexpr int F13 = 97;
constexpr int F14 = 98;
constexpr int F15 = 99;

constexpr int PAUSE = 100;
/// The highest key number (Pause); the poll tests 0 to LAST.
constexpr int LAST = PAUSE;

} // namespace key
} // namespace ql

#endif
