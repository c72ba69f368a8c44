/*
 * Turns SFML window events into what the editor should do. The result is either one of the
 * program's commands or an EditAction carried in a Result. fromEvent() handles mouse events first,
 * in every mode. Typing, the settings panel and the palette each then take their own keys. After
 * that come function keys, Control combinations and plain keys, and last the letters of registered
 * record kinds from LevelGrammar. bindings() builds the help screen's lines in a fixed order, with
 * the kinds' letters between the general keys and the rest.
 */
#include "EditorKeys.h"

#include "DisplayManager.h"
#include "Grid.h"
#include "LevelGrammar.h"

#include <cmath>

namespace {

using Key = sf::Keyboard::Key;

// The letter key of an upper-case letter; Unknown for anything else.
Key letterKey(char letter) {
    // SFML's letter keys A to Z are consecutive, so 'C' maps to A + 2. A lower-case letter gives
    // Unknown.
    return letter >= 'A' && letter <= 'Z' ? static_cast<Key>(sf::Keyboard::A + (letter - 'A'))
                                          : sf::Keyboard::Unknown;
}

// Only the command is set; the action keeps its default.
EditorKeys::Result command(EditorKeys::Command command) {
    EditorKeys::Result result;
    result.command = command;
    return result;
}

// ACTION tells the caller to read `action`. x and y carry a cell, a direction or an amount,
// depending on the type.
EditorKeys::Result action(EditAction::Type type, int x = 0, int y = 0, const std::string& text = "") {
    EditorKeys::Result result;
    result.command = EditorKeys::ACTION;
    result.action = EditAction::make(type, x, y, text);
    return result;
}

// A window pixel's cell, through the picture's own pixels: the window may
// show the picture scaled down to fit the screen, or full screen with bars.
struct Cell {
    int column, row;
};
Cell cellAt(int x, int y) {
    const ql::Vector picture = ql::DisplayManager::getInstance().windowPixelToPicture(x, y);
    const int px = static_cast<int>(std::floor(picture.x)), py = static_cast<int>(std::floor(picture.y));
    // Integer division maps a picture pixel to its cell. With cells 12.8 pixels wide, as the
    // header states, picture x 64 gives column 5.
    return {px * ql::GRID_COLUMNS / ql::WINDOW_WIDTH, py * ql::GRID_ROWS / ql::WINDOW_HEIGHT};
}

EditorKeys::Result action(EditAction::Type type, Cell cell) {
    return action(type, cell.column, cell.row);
}

EditorKeys::Result typing(const sf::Event& event) {
    if (event.type == sf::Event::TextEntered) {
        const sf::Uint32 c = event.text.unicode;
        // The level file holds one line of plain text.
        if (c >= 32 && c < 127) return action(EditAction::TYPE, 0, 0, std::string(1, static_cast<char>(c)));
        return EditorKeys::Result();
    }
    if (event.type != sf::Event::KeyPressed) return EditorKeys::Result();
    switch (event.key.code) {
    case sf::Keyboard::BackSpace: return action(EditAction::ERASE);
    case sf::Keyboard::Enter:
    // Both Enter and Escape end typing through DESELECT.
    case sf::Keyboard::Escape: return action(EditAction::DESELECT);
    default: return EditorKeys::Result();
    }
}

// The palette's keys: arrows move its highlight, Enter picks, Escape or F3 closes.
EditorKeys::Result palette(const sf::Event::KeyEvent& key) {
    switch (key.code) {
    case sf::Keyboard::Up:
    // The step travels in the action's x: -1 back, 1 forward.
    case sf::Keyboard::Left: return action(EditAction::PALETTE_MOVE, -1);
    case sf::Keyboard::Down:
    case sf::Keyboard::Right: return action(EditAction::PALETTE_MOVE, 1);
    case sf::Keyboard::Enter: return action(EditAction::PALETTE_PICK);
    case sf::Keyboard::Escape: return action(EditAction::DESELECT);
    case sf::Keyboard::F3: return action(EditAction::PALETTE);
    default: return EditorKeys::Result();
    }
}

// The settings panel's keys: characters are typed into the field, Tab and
// the arrows go from field to field, Enter applies, Escape cancels.
EditorKeys::Result settings(const sf::Event& event) {
    if (event.type == sf::Event::TextEntered) {
        const sf::Uint32 c = event.text.unicode;
        // The same printable-ASCII rule as typing.
        if (c >= 32 && c < 127) return action(EditAction::TYPE, 0, 0, std::string(1, static_cast<char>(c)));
        return EditorKeys::Result();
    }
    if (event.type != sf::Event::KeyPressed) return EditorKeys::Result();
    switch (event.key.code) {
    // Shift+Tab goes back one field.
    case sf::Keyboard::Tab: return action(EditAction::FIELD, event.key.shift ? -1 : 1);
    case sf::Keyboard::Down: return action(EditAction::FIELD, 1);
    case sf::Keyboard::Up: return action(EditAction::FIELD, -1);
    case sf::Keyboard::BackSpace: return action(EditAction::ERASE);
    case sf::Keyboard::Enter: return action(EditAction::APPLY);
    case sf::Keyboard::Escape: return action(EditAction::DESELECT);
    default: return EditorKeys::Result();
    }
}

EditorKeys::Result arrow(const sf::Event::KeyEvent& key, int dx, int dy) {
    // Control moves the selection by exactly one cell. Otherwise the cursor moves 1 cell, or 5
    // with Shift: Shift+Left gives CURSOR_BY(-5, 0).
    if (key.control) return action(EditAction::MOVE_BY, dx, dy);
    const int step = key.shift ? 5 : 1;
    return action(EditAction::CURSOR_BY, dx * step, dy * step);
}

EditorKeys::Result withControl(const sf::Event::KeyEvent& key) {
    switch (key.code) {
    // Reached only with Control held and the key not taken earlier; Ctrl+Shift+S is save as.
    case sf::Keyboard::S: return command(key.shift ? EditorKeys::SAVE_AS : EditorKeys::SAVE);
    case sf::Keyboard::O: return command(EditorKeys::OPEN);
    case sf::Keyboard::R: return command(EditorKeys::TAKE_BACK);
    case sf::Keyboard::Q: return command(EditorKeys::QUIT);
    // Ctrl+Shift+Z redoes, the same as Ctrl+Y.
    case sf::Keyboard::Z: return action(key.shift ? EditAction::REDO : EditAction::UNDO);
    case sf::Keyboard::Y: return action(EditAction::REDO);
    case sf::Keyboard::C: return action(EditAction::COPY);
    case sf::Keyboard::V: return action(EditAction::PASTE);
    case sf::Keyboard::D: return action(EditAction::DUPLICATE);
    // By 10 with Ctrl: Shift cannot mean it, "+" is Shift+= on many layouts.
    case sf::Keyboard::Equal:
    // The amount 10 travels in the action's x.
    case sf::Keyboard::Add: return action(EditAction::MORE, 10);
    case sf::Keyboard::Hyphen:
    case sf::Keyboard::Subtract: return action(EditAction::LESS, 10);
    default: return EditorKeys::Result();
    }
}

} // namespace

// Order matters. Mouse events are read first in every mode. Typing and settings then get all their
// events, TextEntered included. Key releases and other events are dropped before the palette. The
// function keys are tested before Control, so Ctrl+F5 still plays.
EditorKeys::Result EditorKeys::fromEvent(const sf::Event& event, Editor::Mode mode, bool selection,
                                         bool mouseDown, bool shift) {
    switch (event.type) {
    case sf::Event::Closed: return command(QUIT);
    case sf::Event::MouseButtonPressed:
        // A right-click opens the settings of what is there.
        if (event.mouseButton.button == sf::Mouse::Right)
            return action(EditAction::RIGHT_PRESS, cellAt(event.mouseButton.x, event.mouseButton.y));
        if (event.mouseButton.button != sf::Mouse::Left) return Result();
        // The mouse event carries no modifier state, so Shift comes from the caller's parameter.
        if (shift && mode == Editor::EDITING)
            return action(EditAction::ADD_PRESS, cellAt(event.mouseButton.x, event.mouseButton.y));
        return action(EditAction::PRESS, cellAt(event.mouseButton.x, event.mouseButton.y));
    case sf::Event::MouseButtonReleased:
        if (event.mouseButton.button != sf::Mouse::Left) return Result();
        return action(EditAction::RELEASE, cellAt(event.mouseButton.x, event.mouseButton.y));
    case sf::Event::MouseMoved:
        // While the button is held a move drags in every mode; without it, typing ignores the
        // pointer.
        if (mouseDown) return action(EditAction::DRAG, cellAt(event.mouseMove.x, event.mouseMove.y));
        if (mode == Editor::TYPING) return Result();
        return action(EditAction::CURSOR_AT, cellAt(event.mouseMove.x, event.mouseMove.y));
    default: break;
    }
    if (mode == Editor::TYPING) return typing(event);
    if (mode == Editor::SETTINGS) return settings(event);
    if (event.type != sf::Event::KeyPressed) return Result();
    if (mode == Editor::PALETTE) return palette(event.key);

    const sf::Event::KeyEvent& key = event.key;
    switch (key.code) {
    case sf::Keyboard::Left: return arrow(key, -1, 0);
    case sf::Keyboard::Right: return arrow(key, 1, 0);
    case sf::Keyboard::Up: return arrow(key, 0, -1);
    case sf::Keyboard::Down: return arrow(key, 0, 1);
    case sf::Keyboard::F1: return command(HELP);
    case sf::Keyboard::F3: return action(EditAction::PALETTE);
    case sf::Keyboard::F4: return action(EditAction::SETTINGS);
    case sf::Keyboard::F5: return command(PLAY);
    case sf::Keyboard::F6: return command(PLAY_HERE);
    // The proof's own keys.
    case sf::Keyboard::F7: return command(PROOF_DECLARATIONS);
    case sf::Keyboard::F8: return command(PROOF_WATCH);
    default: break;
    }
    // Any Control combination stops here, so Ctrl with a kind's letter never places a record.
    if (key.control) return withControl(key);

    switch (key.code) {
    case sf::Keyboard::Enter:
        // While picking, Enter picks the trigger; Shift+Enter adds to or takes from the selection
        // only outside picking.
        if (mode == Editor::PICKING) return action(EditAction::PICK);
        return action(key.shift ? EditAction::ADD_SELECT : EditAction::SELECT);
    case sf::Keyboard::PageDown: return action(EditAction::SELECT_NEXT, 1);
    case sf::Keyboard::PageUp: return action(EditAction::SELECT_NEXT, -1);
    case sf::Keyboard::Delete:
    case sf::Keyboard::BackSpace: return action(EditAction::DELETE);
    // One step, Shift or not: "=" and "+" are one key on many layouts.
    case sf::Keyboard::Equal:
    case sf::Keyboard::Add: return action(EditAction::MORE, 1);
    case sf::Keyboard::Hyphen:
    case sf::Keyboard::Subtract: return action(EditAction::LESS, 1);
    case sf::Keyboard::R: return action(EditAction::TURN);
    case sf::Keyboard::I: return action(EditAction::TOGGLE_VISIBLE);
    case sf::Keyboard::O: return action(EditAction::TOGGLE_ONCE);
    case sf::Keyboard::S: return action(EditAction::PLACE, 0, 0, "spawn");
    case sf::Keyboard::X: return action(EditAction::PLACE, 0, 0, "exit");
    case sf::Keyboard::Tab: return action(EditAction::PICK_MODE);
    case sf::Keyboard::LBracket: return action(EditAction::LEFT_LIMIT);
    case sf::Keyboard::RBracket: return action(EditAction::RIGHT_LIMIT);
    case sf::Keyboard::F2: return action(EditAction::EDIT_TEXT);
    case sf::Keyboard::Escape:
        // Escape steps back: out of picking, then the selection, then the editor.
        if (mode == Editor::EDITING && !selection) return command(QUIT);
        return action(EditAction::DESELECT);
    default: break;
    }
    // The editor's own keys come first: a kind's letter cannot take one over.
    for (const LevelRecordKind& kind : LevelGrammar::records())
        if (kind.editorKey && key.code == letterKey(kind.editorKey))
            return action(EditAction::PLACE, 0, 0, kind.keyword);
    // A key matching nothing gives NOTHING.
    return Result();
}

std::vector<EditorKeys::Binding> EditorKeys::bindings() {
    // Two columns on the help screen: keys up to 14 characters, the rest up
    // to 25; 20 rows under the title, so related keys share a line.
    std::vector<Binding> bindings = {
        {"Arrows, mouse", "cursor (Shift: 5 cells)"},
        {"Enter, click", "select what is there"},
        {"PgDn PgUp", "next/previous record"},
        {"Shift+Enter", "add/remove (Shift+click)"},
        {"drag on empty", "box: select what is in it"},
        {"Ctrl+arrows", "move the selection"},
        {"drag", "move; wall end: length"},
        {"Del Backspace", "delete the selection"},
        {"Escape", "step back; at last quit"},
        {"F3", "palette (or right-click)"},
        {"F4 right-click", "type its settings"},
    };
    for (const LevelRecordKind& kind : LevelGrammar::records()) {
        // Kinds without an editor key get no line.
        if (!kind.editorKey) continue;
        // A kind with a text is typed as soon as it is placed (Editor::place).
        bindings.push_back({std::string(1, kind.editorKey),
                            std::string(kind.name) + (*kind.textTag() ? ": type, then Enter" : "")});
    }
    const std::vector<Binding> rest = {
        {"S X", "spawn/exit at the cursor"},
        {"+ = -", "length/time/strength"},
        {"Ctrl + -", "the same by 10"},
        {"R I O", "turn; moving: invis/once"},
        {"Tab", "pick a button's triggers"},
        {"[ ]", "two-way limits; drag < >"},
        {"F2", "edit a text"},
        {"Ctrl+C Ctrl+V", "copy/paste (Ctrl+D: both)"},
        {"Ctrl+Z Ctrl+Y", "undo/redo"},
        {"Ctrl+S", "save; with Shift: save as"},
        {"Ctrl+O Ctrl+R", "open; take back kept copy"},
        {"F5 F6", "play from spawn/cursor"},
        {"in play", "game keys; Esc back"},
        {"  P N F2", "pause/step/author line"},
        {"F7 F8", "proof: declare; watch it"},
        {"F1 Ctrl+Q", "this help; quit"},
    };
    // The fixed lines follow the kinds' letters, keeping the order fromEvent is described by.
    bindings.insert(bindings.end(), rest.begin(), rest.end());
    return bindings;
}
