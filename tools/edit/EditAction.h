#ifndef EDIT_ACTION_H
#define EDIT_ACTION_H

#include <string>

/// One thing the author asks of the editor, whatever key, mouse gesture or
/// script line it came from. Cells are grid cells (column x, row y).
struct EditAction {
    enum Type {
        CURSOR_BY,      ///< move the cursor by (x, y) cells
        CURSOR_AT,      ///< put the cursor at cell (x, y)
        PLACE,          ///< text: a record keyword, "spawn" or "exit", placed at the cursor
        SELECT,         ///< the record under the cursor (pressed again: the next one under it)
        SELECT_NEXT,    ///< the next record in file order (x = -1: the previous one)
        DESELECT,       ///< leaves picking or typing, else drops the selection
        DELETE,         ///< removes the selected record
        MOVE_BY,        ///< moves the selection (and the cursor) by (x, y)
        MORE,           ///< the selection's main number up by x steps (length, time, strength)
        LESS,           ///< the same, down
        TURN,           ///< the selection's direction (spike, gun, belt)
        TOGGLE_VISIBLE, ///< a moving wall's or platform's "minvis"
        TOGGLE_ONCE,    ///< a moving wall's or platform's "mtriggers"
        PICK_MODE,      ///< picking a selected button's triggers, on or off
        PICK,           ///< while picking: the wall, platform or spike under the cursor in or out
        LEFT_LIMIT,     ///< a selected two-way enemy's left limit to the cursor's column
        RIGHT_LIMIT,    ///< its right limit to the cursor's column
        EDIT_TEXT,      ///< starts typing a selected words record's text
        TYPE,           ///< while typing: text appended
        ERASE,          ///< while typing: the last character removed
        UNDO,
        REDO,
        PRESS,   ///< mouse button down at cell (x, y): select, start a drag
        DRAG,    ///< mouse moved to (x, y) with the button down
        RELEASE, ///< mouse button up at (x, y): the drag ends (one undo step)
        // Several at once and the clipboard.
        ADD_SELECT, ///< what is under the cursor joins the selection, or leaves it when it is in it
        ADD_PRESS,  ///< mouse button down with Shift at (x, y): the same at that cell
        BOX_SELECT, ///< everything lying wholly inside the box from (x, y) to (toX, toY)
        COPY,       ///< the selected records into the editor's clipboard
        PASTE,      ///< the clipboard's records placed with their top-left at the cursor
        DUPLICATE,  ///< the selected records copied one cell right and one down

        // The palette, the brush and the settings panel.
        PALETTE,      ///< the palette of kinds shown, or hidden again
        PALETTE_MOVE, ///< while the palette shows: the highlight by x entries
        PALETTE_PICK, ///< while the palette shows: the highlighted kind becomes the brush
        BRUSH,        ///< text: a record keyword, "spawn" or "exit" that a click places
        RIGHT_PRESS,  ///< right button down at cell (x, y): what is there selected, its settings
                      ///< opened; on an empty cell the palette shown
        SETTINGS,     ///< opens the selection's settings panel
        FIELD,        ///< while the settings show: the next field (x = -1: the previous one)
        APPLY,        ///< while the settings show: the typed values checked and written (one undo step)
        SET_VALUE,    ///< text "TAG VALUE": one of the selection's settings typed and applied at once
    };

    Type type = CURSOR_BY;
    int x = 0;
    int y = 0;
    std::string text;
    int toX = 0; ///< BOX_SELECT: the box's far corner
    int toY = 0;

    static EditAction make(Type type, int x = 0, int y = 0, const std::string& text = "") {
        EditAction action;
        action.type = type;
        action.x = x;
        action.y = y;
        action.text = text;
        return action;
    }
};

#endif
