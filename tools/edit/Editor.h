#ifndef EDITOR_H
#define EDITOR_H

#include "EditAction.h"
#include "LevelDocument.h"
#include "RecordShape.h"

#include <string>
#include <vector>

/// The level editor without its window: a document, a cursor cell, a
/// selection, undo and redo, picking a button's triggers, typing a words
/// record's text and mouse drags. Driven by EditActions, so tests and
/// scripts edit exactly as the keyboard and mouse do. Every change to the
/// document is one undo step (a drag is one step from press to release).
class Editor {
public:
    /// Selection values other than a record index.
    static constexpr int NONE = -1;
    static constexpr int SPAWN = -2;
    static constexpr int EXIT = -3;

    /// PALETTE: the palette of kinds shows; SETTINGS: the selection's
    /// settings panel takes the keys.
    enum Mode { EDITING, PICKING, TYPING, PALETTE, SETTINGS };

    explicit Editor(const LevelDocument& document);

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

    /// The document differs from what was last saved (or loaded).
    bool modified() const { return doc.text() != savedText; }
    /// The document as it stands is what the file holds now.
    void markSaved() { savedText = doc.text(); }
    /// The file was written with this header (drawn afresh): the document
    /// takes it, without an undo step, and counts as saved.
    void saved(const std::vector<std::string>& header) {
        doc.header = header;
        markSaved();
    }
    bool canUndo() const { return !undoStack.empty(); }
    bool canRedo() const { return !redoStack.empty(); }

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
    struct Snapshot {
        LevelDocument doc;
        int selected;
    };
    enum Drag { NO_DRAG, MOVING, LENGTH, LEFT_END, RIGHT_END };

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

    void remember();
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
    std::string savedText;
    int cursorColumn = 0;
    int cursorRow = 0;
    int selected = NONE;
    Mode current = EDITING;
    std::string note;
    std::vector<Snapshot> undoStack;
    std::vector<Snapshot> redoStack;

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
    Snapshot dragStart;
    int dragX = 0;
    int dragY = 0;
};

#endif
