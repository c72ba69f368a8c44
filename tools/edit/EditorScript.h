#ifndef EDITOR_SCRIPT_H
#define EDITOR_SCRIPT_H

#include "EditAction.h"

#include <sstream>
#include <string>
#include <vector>

/// A list of editor actions as text, one a line, for headless edits and
/// tests. Blank lines and lines starting with # are skipped. Lines:
///
///   cursor DX DY | at X Y | place KIND | select | next | previous |
///   deselect | delete | move DX DY | more [N] | less [N] | turn | visible |
///   once | pick-mode | pick | left-limit | right-limit | edit-text |
///   type TEXT | erase | undo | redo | press X Y | drag X Y | release |
///   add-select | add-press X Y | box X1 Y1 X2 Y2 | copy | paste | duplicate
///
/// add-select is Shift+Enter (what is under the cursor joins the selection
/// or leaves it), add-press Shift+click, box the box dragged from an empty
/// cell (everything wholly inside it selected); paste puts the copied
/// records' top-left at the cursor, duplicate one cell right and one down.
/// The palette, the brush and the settings panel:
///
///   palette (shows or hides it) | palette-move N | palette-pick |
///   brush KIND (a press then places KIND; deselect drops it) |
///   right-click X Y (selects what is there, opens its settings; on an
///   empty cell shows the palette) |
///   settings | field N (N = 1 the next, -1 the previous) | apply |
///   set TAG VALUE (one of the selection's settings typed and applied)
///
/// While the palette shows, "press X Y" on an entry picks it; while the
/// settings show, "type" and "erase" edit the field (the first character
/// typed into a field replaces it) and "deselect" cancels.
///
/// KIND is a record keyword, "spawn" or "exit"; TEXT is the rest of the line,
/// and so is a test-play's FILE (replay names have blanks in them).
/// The program's own steps are lines too: save, quit, the answers to its
/// questions (yes, no and cancel), and "test-play FILE" or "test-play-here
/// FILE": a test-play (from the spawn or the cursor) whose keys are the runs
/// of the replay FILE, as if the author held them; "save-as FILE" and "open
/// FILE" (the file name the author would type), and "take-back" (the unsaved
/// copy of the level kept by an earlier session, if there is one).
///
/// The proof's steps: "declarations" lists its "# requires:" and "# trap-ok:"
/// lines, numbered from 1; "declare TEXT" adds one ("requires: key F");
/// "trap-ok X0 Y0 X1 Y1 WORDS" adds the rectangle between two cells, as
/// dragged on the map, with its words; "declaration-change N TEXT" and
/// "declaration-remove N" change and remove the N-th; "watch-proof" plays
/// the proof at once and says how it ends.
class EditorScript {
public:
    struct Step {
        enum Kind {
            ACTION,
            SAVE,
            QUIT,
            YES,
            NO,
            CANCEL,
            PLAY,
            PLAY_HERE,
            SAVE_AS,
            OPEN,
            TAKE_BACK,
            // The proof's steps.
            DECLARATIONS,
            DECLARE,
            TRAP_OK,
            DECLARATION_CHANGE,
            DECLARATION_REMOVE,
            WATCH_PROOF,
        };
        Kind kind = ACTION;
        EditAction action = EditAction::make(EditAction::CURSOR_BY);
        int line = 0;     ///< from 1
        std::string file; ///< PLAY, PLAY_HERE: the keys' replay file; SAVE_AS, OPEN: the level file
        /// The proof's steps: their numbers (N; or X0 Y0 X1 Y1) and their text.
        std::vector<int> numbers;
        std::string text;
    };

    /// False with "line N: why" in errors when a line is not understood;
    /// nothing is run then.
    bool parse(const std::string& text);

    std::vector<Step> steps;
    std::vector<std::string> errors;

private:
    /// The proof's steps: false when word is none of them; else true, with
    /// step's kind set, or left ACTION with the problem in errors.
    bool proofStep(const std::string& word, std::istringstream& words, Step& step, const std::string& where);
};

#endif
