/*
 * Checks that the engine's key constants equal SFML's keyboard numbers and that they name every
 * key SFML can report. Each row of the table pairs a name, the engine constant and the SFML
 * enumerator. One test compares the two numbers row by row. The other collects the engine numbers
 * into a set and walks every number SFML defines, from Unknown up to one below KeyCount. The name
 * in each row only labels failure messages, so a mismatch says which key broke.
 */
#include "Keys.h"

#include <SFML/Window/Keyboard.hpp>
#include <gtest/gtest.h>

#include <set>

namespace {

// One row of the table: name is text for messages, while ours and sfml are the two numbers that
// must agree.
struct KeyName {
    const char* name;
    int ours;
    int sfml;
};

// Every key of SFML's keyboard enumeration, by its name there.
const KeyName KEYS[] = {
    {"UNKNOWN", ql::key::UNKNOWN, sf::Keyboard::Unknown},
    {"A", ql::key::A, sf::Keyboard::A},
    {"B", ql::key::B, sf::Keyboard::B},
    {"C", ql::key::C, sf::Keyboard::C},
    {"D", ql::key::D, sf::Keyboard::D},
    {"E", ql::key::E, sf::Keyboard::E},
    {"F", ql::key::F, sf::Keyboard::F},
    {"G", ql::key::G, sf::Keyboard::G},
    {"H", ql::key::H, sf::Keyboard::H},
    {"I", ql::key::I, sf::Keyboard::I},
    {"J", ql::key::J, sf::Keyboard::J},
    {"K", ql::key::K, sf::Keyboard::K},
    {"L", ql::key::L, sf::Keyboard::L},
    {"M", ql::key::M, sf::Keyboard::M},
    {"N", ql::key::N, sf::Keyboard::N},
    {"O", ql::key::O, sf::Keyboard::O},
    {"P", ql::key::P, sf::Keyboard::P},
    {"Q", ql::key::Q, sf::Keyboard::Q},
    {"R", ql::key::R, sf::Keyboard::R},
    {"S", ql::key::S, sf::Keyboard::S},
    {"T", ql::key::T, sf::Keyboard::T},
    {"U", ql::key::U, sf::Keyboard::U},
    {"V", ql::key::V, sf::Keyboard::V},
    {"W", ql::key::W, sf::Keyboard::W},
    {"X", ql::key::X, sf::Keyboard::X},
    {"Y", ql::key::Y, sf::Keyboard::Y},
    {"Z", ql::key::Z, sf::Keyboard::Z},
    {"NUM_0", ql::key::NUM_0, sf::Keyboard::Num0},
    {"NUM_1", ql::key::NUM_1, sf::Keyboard::Num1},
    {"NUM_2", ql::key::NUM_2, sf::Keyboard::Num2},
    {"NUM_3", ql::key::NUM_3, sf::Keyboard::Num3},
    {"NUM_4", ql::key::NUM_4, sf::Keyboard::Num4},
    {"NUM_5", ql::key::NUM_5, sf::Keyboard::Num5},
    {"NUM_6", ql::key::NUM_6, sf::Keyboard::Num6},
    {"NUM_7", ql::key::NUM_7, sf::Keyboard::Num7},
    {"NUM_8", ql::key::NUM_8, sf::Keyboard::Num8},
    {"NUM_9", ql::key::NUM_9, sf::Keyboard::Num9},
    {"ESCAPE", ql::key::ESCAPE, sf::Keyboard::Escape},
    {"LEFT_CONTROL", ql::key::LEFT_CONTROL, sf::Keyboard::LControl},
    {"LEFT_SHIFT", ql::key::LEFT_SHIFT, sf::Keyboard::LShift},
    {"LEFT_ALT", ql::key::LEFT_ALT, sf::Keyboard::LAlt},
    {"LEFT_SYSTEM", ql::key::LEFT_SYSTEM, sf::Keyboard::LSystem},
    {"RIGHT_CONTROL", ql::key::RIGHT_CONTROL, sf::Keyboard::RControl},
    {"RIGHT_SHIFT", ql::key::RIGHT_SHIFT, sf::Keyboard::RShift},
    {"RIGHT_ALT", ql::key::RIGHT_ALT, sf::Keyboard::RAlt},
    {"RIGHT_SYSTEM", ql::key::RIGHT_SYSTEM, sf::Keyboard::RSystem},
    {"MENU", ql::key::MENU, sf::Keyboard::Menu},
    {"LEFT_BRACKET", ql::key::LEFT_BRACKET, sf::Keyboard::LBracket},
    {"RIGHT_BRACKET", ql::key::RIGHT_BRACKET, sf::Keyboard::RBracket},
    {"SEMICOLON", ql::key::SEMICOLON, sf::Keyboard::Semicolon},
    {"COMMA", ql::key::COMMA, sf::Keyboard::Comma},
    {"PERIOD", ql::key::PERIOD, sf::Keyboard::Period},
    {"QUOTE", ql::key::QUOTE, sf::Keyboard::Quote},
    {"SLASH", ql::key::SLASH, sf::Keyboard::Slash},
    {"BACKSLASH", ql::key::BACKSLASH, sf::Keyboard::Backslash},
    {"TILDE", ql::key::TILDE, sf::Keyboard::Tilde},
    {"EQUAL", ql::key::EQUAL, sf::Keyboard::Equal},
    {"HYPHEN", ql::key::HYPHEN, sf::Keyboard::Hyphen},
    {"SPACE", ql::key::SPACE, sf::Keyboard::Space},
    {"ENTER", ql::key::ENTER, sf::Keyboard::Enter},
    {"BACKSPACE", ql::key::BACKSPACE, sf::Keyboard::Backspace},
    {"TAB", ql::key::TAB, sf::Keyboard::Tab},
    {"PAGE_UP", ql::key::PAGE_UP, sf::Keyboard::PageUp},
    {"PAGE_DOWN", ql::key::PAGE_DOWN, sf::Keyboard::PageDown},
    {"END", ql::key::END, sf::Keyboard::End},
    {"HOME", ql::key::HOME, sf::Keyboard::Home},
    {"INSERT", ql::key::INSERT, sf::Keyboard::Insert},
    {"DELETE", ql::key::DELETE, sf::Keyboard::Delete},
    {"ADD", ql::key::ADD, sf::Keyboard::Add},
    {"SUBTRACT", ql::key::SUBTRACT, sf::Keyboard::Subtract},
    {"MULTIPLY", ql::key::MULTIPLY, sf::Keyboard::Multiply},
    {"DIVIDE", ql::key::DIVIDE, sf::Keyboard::Divide},
    {"LEFT", ql::key::LEFT, sf::Keyboard::Left},
    {"RIGHT", ql::key::RIGHT, sf::Keyboard::Right},
    {"UP", ql::key::UP, sf::Keyboard::Up},
    {"DOWN", ql::key::DOWN, sf::Keyboard::Down},
    {"NUMPAD_0", ql::key::NUMPAD_0, sf::Keyboard::Numpad0},
    {"NUMPAD_1", ql::key::NUMPAD_1, sf::Keyboard::Numpad1},
    {"NUMPAD_2", ql::key::NUMPAD_2, sf::Keyboard::Numpad2},
    {"NUMPAD_3", ql::key::NUMPAD_3, sf::Keyboard::Numpad3},
    {"NUMPAD_4", ql::key::NUMPAD_4, sf::Keyboard::Numpad4},
    {"NUMPAD_5", ql::key::NUMPAD_5, sf::Keyboard::Numpad5},
    {"NUMPAD_6", ql::key::NUMPAD_6, sf::Keyboard::Numpad6},
    {"NUMPAD_7", ql::key::NUMPAD_7, sf::Keyboard::Numpad7},
    {"NUMPAD_8", ql::key::NUMPAD_8, sf::Keyboard::Numpad8},
    {"NUMPAD_9", ql::key::NUMPAD_9, sf::Keyboard::Numpad9},
    {"F1", ql::key::F1, sf::Keyboard::F1},
    {"F2", ql::key::F2, sf::Keyboard::F2},
    {"F3", ql::key::F3, sf::Keyboard::F3},
    {"F4", ql::key::F4, sf::Keyboard::F4},
    {"F5", ql::key::F5, sf::Keyboard::F5},
    {"F6", ql::key::F6, sf::Keyboard::F6},
    {"F7", ql::key::F7, sf::Keyboard::F7},
    {"F8", ql::key::F8, sf::Keyboard::F8},
    {"F9", ql::key::F9, sf::Keyboard::F9},
    {"F10", ql::key::F10, sf::Keyboard::F10},
    {"F11", ql::key::F11, sf::Keyboard::F11},
    {"F12", ql::key::F12, sf::Keyboard::F12},
    {"F13", ql::key::F13, sf::Keyboard::F13},
    {"F14", ql::key::F14, sf::Keyboard::F14},
    {"F15", ql::key::F15, sf::Keyboard::F15},
    {"PAUSE", ql::key::PAUSE, sf::Keyboard::Pause},
};

// Catches a constant whose value has drifted from SFML's enumerator; the alias-source tests
// compare SFML event codes with these constants after a plain int cast, which relies on the
// numbers being equal.
TEST(Keys, EveryNameHoldsSfmlsNumberForThatKey) {
    // Streams the row's name into the failure, so a wrong constant is reported as, say, SPACE
    // rather than as two bare numbers.
    for (const KeyName& key : KEYS) EXPECT_EQ(key.ours, key.sfml) << key.name;
}

// Catches a key SFML can report that has no engine name.
TEST(Keys, TheNamesCoverEveryKeyTheWindowCanReport) {
    // A set, so a number named twice in the table counts once here.
    std::set<int> named;
    // Only the engine numbers are collected; the first test already ties each one to its SFML
    // counterpart.
    for (const KeyName& key : KEYS) named.insert(key.ours);
    // Starts at sf::Keyboard::Unknown, so the unknown key needs a name too; KeyCount is one past
    // the last key and is not itself a key.
    for (int number = sf::Keyboard::Unknown; number < sf::Keyboard::KeyCount; ++number)
        EXPECT_EQ(named.count(number), 1u) << "key number " << number << " has no name";
    // Ties LAST to SFML's highest key number, so LAST + 1, as the input tests use it, is a number
    // no key has.
    EXPECT_EQ(ql::key::LAST, sf::Keyboard::KeyCount - 1);
}

} // namespace
