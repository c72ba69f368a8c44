#ifndef EDITOR_KEYS_H
#define EDITOR_KEYS_H

#include "EditAction.h"
#include "Editor.h"

#include <SFML/Window/Event.hpp>

#include <string>
#include <vector>

/// The editor's key map: window events to editor actions and to the
/// program's own commands. Only the editor's loop reads it: during a
/// test-play the game has the keyboard to itself.
class EditorKeys {
public:
    /// PROOF_DECLARATIONS: the proof's requires and trap-ok lines, edited;
    /// PROOF_WATCH: the proof played in the window.
    enum Command {
        NOTHING,
        ACTION,
        SAVE,
        PLAY,
        PLAY_HERE,
        HELP,
        QUIT,
        SAVE_AS,
        OPEN,
        TAKE_BACK,
        PROOF_DECLARATIONS,
        PROOF_WATCH,
    };

    struct Result {
        Command command = NOTHING;
        EditAction action = EditAction::make(EditAction::CURSOR_BY);
    };

    /// One line of the help: the keys and what they do.
    struct Binding {
        std::string keys;
        std::string does;
    };

    /// What an event asks for in this mode, with or without a selection,
    /// the left mouse button held or not. Mouse positions are turned into
    /// cells (12.8 × 32 pixels each): a move with the button held drags. A
    /// key press that changes nothing here gives NOTHING; characters reach
    /// the editor only while typing. A letter the editor's own keys leave
    /// free places the registered record kind whose editorKey it is. A
    /// mouse press with Shift held (shift: the event does not say) adds to
    /// the selection or takes from it.
    static Result fromEvent(const sf::Event& event, Editor::Mode mode, bool selection,
                            bool mouseDown = false, bool shift = false);
    /// Every key, in the order the help lists them: each registered record
    /// kind's letter with what it is called.
    static std::vector<Binding> bindings();
};

#endif
