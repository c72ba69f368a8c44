#ifndef EDITOR_H
#define EDITOR_H

#include "EditAction.h"
#include "EditHistory.h"
#include "LevelDocument.h"
#include "RecordShape.h"

#include <string>
#include <vector>

/// The level editor without its window: a document, a cursor cell, a
/// selection (one thing or several), a clipboard, undo and redo, picking a
/// button's triggers, typing a words record's text and mouse drags. Driven
/// by EditActions, so tests and scripts edit exactly as the keyboard and
/// mouse do. Every change to the document is one undo step (a drag is one
/// step from press to release).
class Editor {
public:
    /// Selection values other than a record index.
    static constexpr int NONE = -1;
    static constexpr int SPAWN = -2;
    static constexpr int EXIT = -3;

    /// PALETTE: the palette of kinds shows; SETTINGS: the selection's
    /// settings panel takes the keys.
    enum Mode { EDITING, PICKING, TYPING, PALETTE, SETTINGS };

    explicit Editor(LevelDocument document);

    /// Carries out one action; false when it did nothing (message() says why).
    bool apply(const EditAction& action);

    const LevelDocument& document() const { return doc; }
    int cursorX() const { return cursorColumn; }
    int cursorY() const { return cursorRow; }
    /// A record index, NONE, SPAWN or EXIT.
    int selection() const { return selected; }
    Mode mode() const { return current; }
    /// What the last action said ("nothing to undo", ...); empty when all went well.
    const std::string& message() const { return note; }

    /// The document differs from what was last saved (or loaded): its
    /// revision is another than the saved one.
    bool modified() const { return revisionNow != savedRevision; }
    /// The document as it stands is what the file holds now.
    void markSaved() { savedRevision = revisionNow; }
    /// Changes with every change to the document and comes back with undo
    /// and redo: the same revision is the same document, whatever its size.
    long long revision() const { return revisionNow; }
    /// Records held by the undo and redo steps (each holds what it changed).
    size_t recordsInHistory() const { return history.recordsHeld(); }
    /// The file was written with this header (drawn afresh): the document
    /// takes it, without an undo step, and counts as saved.
    void saved(const std::vector<std::string>& header) {
        doc.header = header;
        markSaved();
    }
    /// The whole document replaced (work taken back from a kept copy), as
    /// one undo step; nothing stays selected.
    void replaceDocument(LevelDocument other);
    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }

    /// What stands at a cell: record indices (last in file order first, as
    /// the later one is drawn over the earlier), then SPAWN and EXIT.
    std::vector<int> itemsAt(int x, int y) const;
    /// The cells an item covers (a record, SPAWN or EXIT).
    CellArea boxOf(int item) const;
    /// Records a selected button switches: walls, platforms and spikes
    /// standing exactly at one of its trigger positions. Empty otherwise.
    std::vector<int> switchedBySelection() const;
    /// The selected two-way enemy's limit columns; false when none is selected.
    bool limitsOfSelection(int& left, int& right, int& row) const;

    /// A field's value text, or nullptr when the record has no such tag.
    static const std::string* valueOf(const LevelRecord& record, const std::string& tag);
    /// The tag that holds a kind's position ("bpos", "hpos", ...); empty
    /// for a keyword the grammar does not know.
    static std::string positionTag(const std::string& keyword);
    /// Whether a button's trigger can switch records of this kind (its
    /// kind is SWITCHED).
    static bool switchable(const std::string& keyword);
    /// Whether the record is an understood one whose list of positions
    /// switches things (a button's triggers: its kind TRIGGERS).
    static bool triggers(const LevelRecord& record);
    /// The tag of a patrolling record's right or left limit (a two-way
    /// enemy's twrpos, twlpos); nullptr for a kind that does not patrol.
    static const char* limitTag(const LevelRecord& record, bool right);
    /// The position a record's position tag holds; false when it has none
    /// or the record is not understood.
    static bool positionOf(const LevelRecord& record, int& x, int& y);

    /// Every selected item, records in the order they joined, SPAWN, EXIT:
    /// several after Shift+click or a box, else the one selection() names
    /// (with several, selection() is the last to join). Empty when none.
    std::vector<int> selectedItems() const;
    /// The box being dragged from an empty cell; false while none is.
    bool selectionBox(CellArea& box) const;
    // The palette, the brush and the settings panel (EditorPanels.cpp).

    /// One of the settings panel's values as typed so far.
    struct Field {
        std::string tag;
        std::string text;
    };
    /// The kind a click places ("spawn", "exit" or a keyword); empty for none.
    const std::string& brush() const { return brushKind; }
    /// The palette's highlighted entry (an index of EditorPalette::entries()).
    int paletteChoice() const { return paletteIndex; }
    /// The settings panel's fields and the one being typed.
    const std::vector<Field>& fields() const { return settingsFields; }
    int fieldChoice() const { return fieldIndex; }

private:
    enum Drag { NO_DRAG, MOVING, LENGTH, LEFT_END, RIGHT_END, BOX };

    bool perform(const EditAction& action);
    bool place(const std::string& what);
    bool select();
    bool selectNext(int step);
    bool deselect();
    bool remove();
    bool moveBy(int dx, int dy);
    bool adjust(int steps);
    bool turn();
    bool toggle(const char* tag);
    bool pickMode();
    bool pick();
    bool setLimit(bool right);
    bool editText();
    bool type(const std::string& text);
    bool erase();
    bool undo();
    bool redo();
    bool press(int x, int y);
    bool drag(int x, int y);
    bool release();

    // Several selected, and the clipboard (EditorGroup.cpp).
    /// The record moved by (dx, dy): its position and a patrol's limits;
    /// false, the record unchanged, when it has no position or a number
    /// would leave the int range.
    static bool shifted(LevelRecord& record, int dx, int dy);
    /// What several selected, or a single selection replacing them, make of
    /// an action; handled false when the usual handling applies.
    bool performOnGroup(const EditAction& action, bool& handled);
    void setSelection(const std::vector<int>& items);
    bool addSelect();
    bool boxSelect(int x1, int y1, int x2, int y2);
    bool removeGroup();
    bool moveGroup(int dx, int dy);
    bool copy();
    bool paste();
    bool duplicate();
    /// Copies of records moved by (dx, dy) appended and selected (one undo
    /// step); a button's trigger naming a copied switched record names its copy.
    bool pasteRecords(const std::vector<LevelRecord>& records, int dx, int dy, const std::string& what);
    /// The selected records that can be copied, in file order.
    std::vector<int> copiableSelection() const;

    /// Opens the step of a change (a drag's moves join the one its first
    /// move opened), keeping the selected record as it is.
    void remember();
    /// A new revision: the document is changing.
    void changing() { revisionNow = ++lastRevision; }
    /// The selected record, about to change within the open step.
    LevelRecord& changeSelected();
    /// The drag's step ends (dropped when the drag changed nothing); false then.
    bool endDragStep();
    /// Held to the grid; wide, so that a step from the script cannot overflow.
    void setCursor(long long x, long long y);
    LevelRecord* selectedRecord();
    const LevelRecord* selectedRecord() const;
    bool fail(const std::string& why);
    /// Buttons that named from now name to (the switched object moved with them).
    void retarget(int fromX, int fromY, int toX, int toY);
    bool setLength(int length);
    int lengthHandle(int x, int y) const;

    LevelDocument doc;
    EditHistory history;
    long long revisionNow = 0;
    long long savedRevision = 0;
    long long lastRevision = 0;
    int cursorColumn = 0;
    int cursorRow = 0;
    int selected = NONE;
    Mode current = EDITING;
    std::string note;

    /// Two or more selected items (selected is the last), else empty.
    std::vector<int> group;
    std::vector<LevelRecord> clipboard;
    int clipboardX = 0; ///< the copied records' top-left cell
    int clipboardY = 0;
    // The palette, the brush and the settings panel (EditorPanels.cpp).
    /// Actions the open palette or settings panel take; false to go on
    /// with the action as usual (the panel closed by then, if it should be).
    bool inPanel(const EditAction& action, bool& done);
    bool inPalette(const EditAction& action, bool& done);
    bool inSettings(const EditAction& action, bool& done);
    bool togglePalette();
    bool setBrush(const std::string& what);
    bool rightPress(int x, int y);
    bool openSettings();
    bool applySettings();
    bool setValue(const std::string& tagAndValue);
    std::string brushKind;
    int paletteIndex = 0;
    std::vector<Field> settingsFields;
    int fieldIndex = 0;
    /// The field was just entered: the first character typed replaces its text.
    bool fieldFresh = false;

    Drag dragging = NO_DRAG;
    /// A drag's step is open: its moves join it until the release.
    bool dragOpen = false;
    /// remember() is called by a drag's move.
    bool joining = false;
    /// The selection before the press: what undoing the drag brings back.
    int dragSelected = NONE;
    std::vector<int> dragGroup;
    int dragX = 0;
    int dragY = 0;
};

#endif
