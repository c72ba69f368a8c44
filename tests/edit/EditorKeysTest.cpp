/*
 * Checks EditorKeys::fromEvent, which turns an SFML event, the editor's mode and whether something
 * is selected into either a command for the app or an EditAction. In the calls below, two optional
 * arguments say whether the mouse button is held and whether Shift is held. Small helpers build
 * the events. show renders a result as one string, so an expected result from expected() compares
 * with a single EXPECT_EQ and prints readably when it differs. Further tests check that the help
 * from EditorOverlay::helpLines names every letter and function key that does something, and that
 * each LevelGrammar record kind has its own free letter.
 */
#include "EditorKeys.h"
#include "EditorOverlay.h"
#include "LevelGrammar.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

using K = sf::Keyboard;
using E = EditAction;

// The KeyEvent fields are filled in order (code, alt, control, shift, system), so alt and system
// are always false here.
sf::Event key(K::Key code, bool control = false, bool shift = false) {
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = {code, false, control, shift, false};
    return event;
}

// A TextEntered event carries a Unicode code point. The typing and settings modes read characters
// from these events rather than from key presses.
sf::Event text(sf::Uint32 unicode) {
    sf::Event event;
    event.type = sf::Event::TextEntered;
    event.text.unicode = unicode;
    return event;
}

// Left button at window pixel (x, y). The caller picks pressed or released through type.
sf::Event mouse(sf::Event::EventType type, int x, int y) {
    sf::Event event;
    event.type = type;
    event.mouseButton = {sf::Mouse::Left, x, y};
    return event;
}

// The same as mouse() but with the right button, and always a press.
sf::Event rightPress(int x, int y) {
    sf::Event event;
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton = {sf::Mouse::Right, x, y};
    return event;
}

// The move carries only a position; whether a button is held is passed to fromEvent separately.
sf::Event moved(int x, int y) {
    sf::Event event;
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {x, y};
    return event;
}

// Action details are written only for ACTION, so two non-action results compare equal whenever
// their commands match, whatever their action fields hold.
std::string show(const EditorKeys::Result& result) {
    std::ostringstream out;
    out << "command " << result.command;
    if (result.command == EditorKeys::ACTION)
        out << " action " << result.action.type << " " << result.action.x << "," << result.action.y << " \""
            << result.action.text << "\"";
    return out.str();
}

// The text of a result that is only a command, with no action.
std::string expected(EditorKeys::Command command) {
    EditorKeys::Result result;
    result.command = command;
    return show(result);
}

// Built through E::make, as the editor builds actions, so the string matches whatever make fills
// in besides type, x, y and text.
std::string expected(E::Type type, int x = 0, int y = 0, const std::string& words = "") {
    EditorKeys::Result result;
    result.command = EditorKeys::ACTION;
    result.action = E::make(type, x, y, words);
    return show(result);
}

// Each row gives an event, a mode, whether something is selected, and the result expected. For
// example, Escape quits only with nothing selected and deselects otherwise, and in TYPING mode key
// presses give NOTHING while TextEntered characters give TYPE.
TEST(EditorKeys, EventsMapToTheirActionsAndCommandsInEachMode) {
    const struct {
        const char* what;
        sf::Event event;
        Editor::Mode mode;
        bool selection;
        std::string result;
    } cases[] = {
        {"Ctrl+S saves, S places the spawn", key(K::S, true), Editor::EDITING, false,
         expected(EditorKeys::SAVE)},
        {"S", key(K::S), Editor::EDITING, false, expected(E::PLACE, 0, 0, "spawn")},
        {"X", key(K::X), Editor::EDITING, false, expected(E::PLACE, 0, 0, "exit")},
        {"P", key(K::P), Editor::EDITING, false, expected(E::PLACE, 0, 0, "movingp")},
        {"E", key(K::E), Editor::EDITING, false, expected(E::PLACE, 0, 0, "twoway")},
        {"Ctrl+Z", key(K::Z, true), Editor::EDITING, false, expected(E::UNDO)},
        {"Ctrl+Shift+Z", key(K::Z, true, true), Editor::EDITING, false, expected(E::REDO)},
        {"Ctrl+Y", key(K::Y, true), Editor::EDITING, false, expected(E::REDO)},
        {"Ctrl+Q", key(K::Q, true), Editor::EDITING, true, expected(EditorKeys::QUIT)},
        {"Ctrl+H places nothing", key(K::H, true), Editor::EDITING, false, expected(EditorKeys::NOTHING)},
        {"F1", key(K::F1), Editor::EDITING, false, expected(EditorKeys::HELP)},
        {"F5", key(K::F5), Editor::EDITING, true, expected(EditorKeys::PLAY)},
        {"F6", key(K::F6), Editor::PICKING, true, expected(EditorKeys::PLAY_HERE)},
        {"F7", key(K::F7), Editor::EDITING, false, expected(EditorKeys::PROOF_DECLARATIONS)},
        {"F8", key(K::F8), Editor::EDITING, true, expected(EditorKeys::PROOF_WATCH)},
        {"Escape with nothing selected quits", key(K::Escape), Editor::EDITING, false,
         expected(EditorKeys::QUIT)},
        {"Escape drops a selection", key(K::Escape), Editor::EDITING, true, expected(E::DESELECT)},
        {"Escape ends picking", key(K::Escape), Editor::PICKING, true, expected(E::DESELECT)},
        {"Enter selects", key(K::Enter), Editor::EDITING, false, expected(E::SELECT)},
        {"Enter picks while picking", key(K::Enter), Editor::PICKING, true, expected(E::PICK)},
        {"Shift+Enter adds or takes out", key(K::Enter, false, true), Editor::EDITING, true,
         expected(E::ADD_SELECT)},
        {"Shift+Enter picks while picking", key(K::Enter, false, true), Editor::PICKING, true,
         expected(E::PICK)},
        {"Ctrl+C", key(K::C, true), Editor::EDITING, true, expected(E::COPY)},
        {"Ctrl+V", key(K::V, true), Editor::EDITING, false, expected(E::PASTE)},
        {"Ctrl+D", key(K::D, true), Editor::EDITING, true, expected(E::DUPLICATE)},
        {"Shift+Right", key(K::Right, false, true), Editor::EDITING, false, expected(E::CURSOR_BY, 5, 0)},
        {"Up", key(K::Up), Editor::EDITING, false, expected(E::CURSOR_BY, 0, -1)},
        {"Ctrl+Left moves the selection", key(K::Left, true), Editor::EDITING, true,
         expected(E::MOVE_BY, -1, 0)},
        // "+" is Shift+= on a US keyboard: a step of one, as "=" and keypad + are.
        {"Shift+= is +", key(K::Equal, false, true), Editor::EDITING, true, expected(E::MORE, 1)},
        {"=", key(K::Equal), Editor::EDITING, true, expected(E::MORE, 1)},
        {"keypad +", key(K::Add), Editor::EDITING, true, expected(E::MORE, 1)},
        {"Shift+- is -", key(K::Hyphen, false, true), Editor::EDITING, true, expected(E::LESS, 1)},
        {"Ctrl+= by 10", key(K::Equal, true), Editor::EDITING, true, expected(E::MORE, 10)},
        {"Ctrl+Shift+= by 10", key(K::Equal, true, true), Editor::EDITING, true, expected(E::MORE, 10)},
        {"Ctrl+keypad - by 10", key(K::Subtract, true), Editor::EDITING, true, expected(E::LESS, 10)},
        {"keypad -", key(K::Subtract), Editor::EDITING, true, expected(E::LESS, 1)},
        {"PageUp", key(K::PageUp), Editor::EDITING, false, expected(E::SELECT_NEXT, -1)},
        {"[", key(K::LBracket), Editor::EDITING, true, expected(E::LEFT_LIMIT)},
        {"Tab", key(K::Tab), Editor::EDITING, true, expected(E::PICK_MODE)},
        {"Backspace deletes", key(K::BackSpace), Editor::EDITING, true, expected(E::DELETE)},
        // Typing takes characters, not keys: W types a w.
        {"a key press while typing", key(K::W), Editor::TYPING, true, expected(EditorKeys::NOTHING)},
        {"a character while typing", text('w'), Editor::TYPING, true, expected(E::TYPE, 0, 0, "w")},
        {"a blank while typing", text(' '), Editor::TYPING, true, expected(E::TYPE, 0, 0, " ")},
        {"not ASCII", text(0xe9), Editor::TYPING, true, expected(EditorKeys::NOTHING)},
        {"delete character", text(0x7f), Editor::TYPING, true, expected(EditorKeys::NOTHING)},
        {"a character while editing", text('w'), Editor::EDITING, true, expected(EditorKeys::NOTHING)},
        {"Backspace erases while typing", key(K::BackSpace), Editor::TYPING, true, expected(E::ERASE)},
        {"Enter ends typing", key(K::Enter), Editor::TYPING, true, expected(E::DESELECT)},
        {"F5 while typing is a key like any", key(K::F5), Editor::TYPING, true,
         expected(EditorKeys::NOTHING)},
        // Cells are 12.8 × 32 pixels.
        {"press", mouse(sf::Event::MouseButtonPressed, 640, 400), Editor::EDITING, false,
         expected(E::PRESS, 50, 12)},
        {"release at the far corner", mouse(sf::Event::MouseButtonReleased, 1023, 767), Editor::TYPING, true,
         expected(E::RELEASE, 79, 23)},
        {"a move", moved(130, 70), Editor::EDITING, false, expected(E::CURSOR_AT, 10, 2)},
        {"a move while typing", moved(130, 70), Editor::TYPING, true, expected(EditorKeys::NOTHING)},
        // The palette and the settings panel.
        {"F3 shows the palette", key(K::F3), Editor::EDITING, false, expected(E::PALETTE)},
        {"F4 opens the settings", key(K::F4), Editor::EDITING, true, expected(E::SETTINGS)},
        {"right-click", rightPress(640, 400), Editor::EDITING, false, expected(E::RIGHT_PRESS, 50, 12)},
        {"Down in the palette", key(K::Down), Editor::PALETTE, false, expected(E::PALETTE_MOVE, 1)},
        {"Up in the palette", key(K::Up), Editor::PALETTE, false, expected(E::PALETTE_MOVE, -1)},
        {"Enter picks from the palette", key(K::Enter), Editor::PALETTE, false, expected(E::PALETTE_PICK)},
        {"Escape closes the palette", key(K::Escape), Editor::PALETTE, false, expected(E::DESELECT)},
        {"a kind's letter in the palette", key(K::H), Editor::PALETTE, false, expected(EditorKeys::NOTHING)},
        {"a click in the palette", mouse(sf::Event::MouseButtonPressed, 640, 400), Editor::PALETTE, false,
         expected(E::PRESS, 50, 12)},
        {"a digit typed in the settings", text('7'), Editor::SETTINGS, true, expected(E::TYPE, 0, 0, "7")},
        {"its key press does nothing", key(K::Num7), Editor::SETTINGS, true, expected(EditorKeys::NOTHING)},
        {"a letter key in the settings", key(K::H), Editor::SETTINGS, true, expected(EditorKeys::NOTHING)},
        {"Tab: the next field", key(K::Tab), Editor::SETTINGS, true, expected(E::FIELD, 1)},
        {"Shift+Tab: the one before", key(K::Tab, false, true), Editor::SETTINGS, true, expected(E::FIELD, -1)},
        {"Up: the one before", key(K::Up), Editor::SETTINGS, true, expected(E::FIELD, -1)},
        {"Enter applies", key(K::Enter), Editor::SETTINGS, true, expected(E::APPLY)},
        {"Escape cancels", key(K::Escape), Editor::SETTINGS, true, expected(E::DESELECT)},
        {"Backspace erases a figure", key(K::BackSpace), Editor::SETTINGS, true, expected(E::ERASE)},
        {"Ctrl+S while typing settings", key(K::S, true), Editor::SETTINGS, true, expected(EditorKeys::NOTHING)},
    };
    // Runs every row through fromEvent with the default button and Shift arguments; `what` names
    // the failing row.
    for (const auto& item : cases)
        EXPECT_EQ(show(EditorKeys::fromEvent(item.event, item.mode, item.selection)), item.result)
            << item.what;
    // A press with Shift held adds or takes out; while picking it picks.
    const sf::Event press = mouse(sf::Event::MouseButtonPressed, 640, 400);
    // Pixel to cell: 640 / 12.8 = 50 and 400 / 32 = 12.5, which truncates to 12. With Shift held,
    // a press while editing becomes ADD_PRESS, but while picking it stays a plain PRESS.
    EXPECT_EQ(show(EditorKeys::fromEvent(press, Editor::EDITING, true, false, true)),
              expected(E::ADD_PRESS, 50, 12));
    EXPECT_EQ(show(EditorKeys::fromEvent(press, Editor::PICKING, true, false, true)),
              expected(E::PRESS, 50, 12));
    // With the button held, a move drags, in every mode.
    for (Editor::Mode mode : {Editor::EDITING, Editor::PICKING, Editor::TYPING})
        EXPECT_EQ(show(EditorKeys::fromEvent(moved(130, 70), mode, true, true)), expected(E::DRAG, 10, 2));

    // Closing the window quits even while typing, where key presses otherwise do nothing.
    sf::Event closed;
    closed.type = sf::Event::Closed;
    EXPECT_EQ(show(EditorKeys::fromEvent(closed, Editor::TYPING, true)), expected(EditorKeys::QUIT));
}

// Every letter and function key the editor answers to is in the help.
TEST(EditorKeys, TheHelpNamesEveryLetterAndFunctionKeyInUse) {
    // Each line is padded with a blank on both sides, so a letter at the start or end of a help
    // line is still found as " X ".
    std::string help;
    for (const std::string& line : EditorOverlay::helpLines()) help += " " + line + " ";
    // The letter keys follow one another from K::A to K::Z, so the letter is the offset from K::A.
    // For example, K::C gives 'A' + 2 = 'C'.
    for (int code = K::A; code <= K::Z; ++code) {
        const char letter = static_cast<char>('A' + code - K::A);
        for (bool control : {false, true}) {
            const EditorKeys::Result result =
                EditorKeys::fromEvent(key(static_cast<K::Key>(code), control), Editor::EDITING, true);
            // A key that does nothing in EDITING mode with a selection needs no entry in the help.
            if (result.command == EditorKeys::NOTHING) continue;
            // A plain letter is searched with blanks around it so it is not found inside a word;
            // the Ctrl form is searched as "Ctrl+X".
            const std::string name =
                control ? std::string("Ctrl+") + letter : std::string(" ") + letter + " ";
            EXPECT_NE(help.find(name), std::string::npos) << name << " is not in the help";
        }
    }
    // F1 to F12 follow one another from K::F1.
    for (int n = 1; n <= 12; ++n) {
        const EditorKeys::Result result =
            EditorKeys::fromEvent(key(static_cast<K::Key>(K::F1 + n - 1)), Editor::EDITING, true);
        // F2 must be named in the help even when fromEvent gives NOTHING for it.
        if (result.command == EditorKeys::NOTHING && n != 2) continue;
        EXPECT_NE(help.find("F" + std::to_string(n)), std::string::npos) << "F" << n;
    }
    // The help fits the screen: two columns of 80 characters, under the title.
    const std::vector<std::string> lines = EditorOverlay::helpLines();
    // At most 20 lines of at most 80 characters each, as the comment above says the screen holds.
    EXPECT_LE(lines.size(), 20u);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

// Each kind's letter places that kind: a letter two kinds share, or one the
// editor already answers to (R turns, S places the spawn), would not.
TEST(EditorKeys, EveryKindsLetterPlacesItAndNoOther) {
    // Maps each letter to the first kind that claimed it, so a clash can name the kind already
    // using it.
    std::map<char, std::string> taken;
    for (const LevelRecordKind& kind : LevelGrammar::records()) {
        SCOPED_TRACE(kind.keyword);
        // An editorKey outside A to Z ends the test here, before it becomes a key code outside the
        // letter keys.
        ASSERT_TRUE(kind.editorKey >= 'A' && kind.editorKey <= 'Z') << int(kind.editorKey);
        // emplace does not overwrite an existing letter, so a shared letter fails here, and
        // taken[...] names the earlier kind.
        EXPECT_TRUE(taken.emplace(kind.editorKey, kind.keyword).second)
            << kind.editorKey << " is also " << taken[kind.editorKey] << "'s";
        // For example, editorKey 'H' gives K::A + 7, which is K::H.
        const K::Key letter = static_cast<K::Key>(K::A + (kind.editorKey - 'A'));
        // The letter must place its kind both with and without a selection, so no selection-only
        // meaning can shadow it.
        for (bool selection : {false, true})
            EXPECT_EQ(show(EditorKeys::fromEvent(key(letter), Editor::EDITING, selection)),
                      expected(E::PLACE, 0, 0, kind.keyword));
    }
}

} // namespace
