#include "Editor.h"

#include "EditorPalette.h"
#include "LevelGrammar.h"
#include "RecordValues.h"
#include "SettingsPanel.h"

#include <algorithm>

// The palette of kinds, the brush a pick leaves, and the settings panel in
// which the selection's values are typed. While the palette or the panel
// shows, it takes the actions it knows; any other closes the palette and
// goes on as usual, and is refused while the panel shows.

namespace {

// The tag line of a field: a record kind's, or the spawn's and the exit's.
const LevelTag* tagOf(const LevelRecordKind* kind, const std::string& tag) {
    if (kind) return kind->find(tag);
    if (tag == LevelGrammar::SPAWN.tag) return &LevelGrammar::SPAWN;
    if (tag == LevelGrammar::FIN.tag) return &LevelGrammar::FIN;
    return nullptr;
}

} // namespace

bool Editor::inPanel(const EditAction& action, bool& done) {
    return current == PALETTE ? inPalette(action, done) : inSettings(action, done);
}

bool Editor::inPalette(const EditAction& action, bool& done) {
    const int count = std::min(static_cast<int>(EditorPalette::entries().size()), EditorPalette::ROOM);
    done = true;
    switch (action.type) {
    case EditAction::PALETTE:
    case EditAction::DESELECT: current = EDITING; return true;
    case EditAction::PALETTE_MOVE:
        paletteIndex = ((paletteIndex + action.x) % count + count) % count;
        return true;
    case EditAction::PALETTE_PICK: done = setBrush(EditorPalette::entries()[paletteIndex].what); return true;
    case EditAction::CURSOR_AT: {
        // The pointer over an entry highlights it.
        setCursor(action.x, action.y);
        const int entry = EditorPalette::entryAt(action.x, action.y);
        if (entry >= 0) paletteIndex = entry;
        return true;
    }
    case EditAction::PRESS: {
        const int entry = EditorPalette::entryAt(action.x, action.y);
        if (entry < 0) break;
        paletteIndex = entry;
        done = setBrush(EditorPalette::entries()[entry].what);
        return true;
    }
    default: break;
    }
    // Anything else: the palette closes and the action goes on.
    current = EDITING;
    return false;
}

bool Editor::inSettings(const EditAction& action, bool& done) {
    done = true;
    switch (action.type) {
    case EditAction::TYPE: {
        std::string& text = settingsFields[fieldIndex].text;
        text = (fieldFresh ? "" : text) + action.text;
        fieldFresh = false;
        return true;
    }
    case EditAction::ERASE: {
        std::string& text = settingsFields[fieldIndex].text;
        if (fieldFresh)
            text.clear();
        else if (!text.empty())
            text.pop_back();
        fieldFresh = false;
        return true;
    }
    case EditAction::FIELD: {
        const int count = static_cast<int>(settingsFields.size());
        fieldIndex = ((fieldIndex + (action.x < 0 ? -1 : 1)) % count + count) % count;
        fieldFresh = true;
        return true;
    }
    case EditAction::APPLY: done = applySettings(); return true;
    case EditAction::DESELECT: current = EDITING; return true;
    case EditAction::SET_VALUE: return false;
    case EditAction::CURSOR_AT: setCursor(action.x, action.y); return true;
    // A click on a field may shake a little while the button is down.
    case EditAction::DRAG:
    case EditAction::RELEASE: done = false; return true;
    case EditAction::PRESS: {
        const int field = SettingsPanel::fieldAt(action.x, action.y, static_cast<int>(settingsFields.size()));
        if (field >= 0) {
            fieldIndex = field;
            fieldFresh = true;
            return true;
        }
        // A click elsewhere cancels what was typed and acts as usual.
        current = EDITING;
        return false;
    }
    case EditAction::RIGHT_PRESS: current = EDITING; return false;
    default: done = fail("settings: Enter applies, Escape cancels"); return true;
    }
}

bool Editor::togglePalette() {
    current = current == PALETTE ? EDITING : PALETTE;
    return true;
}

bool Editor::setBrush(const std::string& what) {
    if (what != "spawn" && what != "exit" && positionTag(what).empty())
        return fail("no such record: " + what);
    brushKind = what;
    current = EDITING;
    return true;
}

bool Editor::rightPress(int x, int y) {
    setCursor(x, y);
    dragging = NO_DRAG;
    const std::vector<int> items = itemsAt(cursorColumn, cursorRow);
    // On an empty cell it shows the palette: the mouse alone can pick a brush.
    if (items.empty()) {
        current = PALETTE;
        return true;
    }
    // On a pile the selection stays, if it is in it: a right-click opens what is selected.
    if (std::find(items.begin(), items.end(), selected) == items.end()) selected = items.front();
    current = EDITING;
    return openSettings();
}

bool Editor::openSettings() {
    settingsFields.clear();
    if (selected == SPAWN || selected == EXIT) {
        const ql::Vector& where = selected == SPAWN ? doc.spawn : doc.exit;
        settingsFields.push_back(
            {selected == SPAWN ? LevelGrammar::SPAWN.tag : LevelGrammar::FIN.tag,
             RecordValues::cellText(static_cast<int>(where.x), static_cast<int>(where.y))});
    } else {
        const LevelRecord* record = selectedRecord();
        if (!record) return fail("nothing selected");
        if (!record->understood) return fail("a record not understood has no settings to type");
        const LevelRecordKind& kind = *record->kind();
        // A button's triggers are picked with Tab, their count with them.
        for (const LevelTag& tag : kind.tags) {
            if (&tag == kind.list() || &tag == kind.listCount()) continue;
            const std::string* value = valueOf(*record, tag.tag);
            settingsFields.push_back({tag.tag, value ? *value : ""});
        }
    }
    if (settingsFields.empty()) return fail("nothing to set");
    fieldIndex = 0;
    fieldFresh = true;
    current = SETTINGS;
    return true;
}

bool Editor::applySettings() {
    LevelRecord* record = selectedRecord();
    const LevelRecordKind* kind = record ? record->kind() : nullptr;
    // Every field is checked before anything is written.
    for (size_t i = 0; i < settingsFields.size(); ++i) {
        const Field& field = settingsFields[i];
        const LevelTag* tag = tagOf(kind, field.tag);
        const std::string why =
            tag ? RecordValues::refusal(kind, record, *tag, field.text) : "no such setting";
        if (!why.empty()) {
            fieldIndex = static_cast<int>(i);
            fieldFresh = true;
            return fail(field.tag + " \"" + field.text + "\" not written: " + why);
        }
    }
    remember();
    current = EDITING;
    if (!record) {
        int x, y;
        RecordValues::parseCell(&settingsFields[0].text, x, y);
        (selected == SPAWN ? doc.spawn : doc.exit) = ql::Vector(static_cast<float>(x), static_cast<float>(y));
        return true;
    }
    record = selectedRecord(); // as the step keeps it: remember() touched it
    int fromX = 0, fromY = 0;
    const bool placed = positionOf(*record, fromX, fromY);
    for (const Field& field : settingsFields)
        record->set(field.tag, RecordValues::written(*kind->find(field.tag), field.text));
    int toX, toY;
    // Buttons that switched it at its old place switch it at its new one.
    if (placed && switchable(record->keyword) && positionOf(*record, toX, toY) &&
        (toX != fromX || toY != fromY))
        retarget(fromX, fromY, toX, toY);
    return true;
}

bool Editor::setValue(const std::string& tagAndValue) {
    const size_t blank = tagAndValue.find(' ');
    const std::string tag = tagAndValue.substr(0, blank);
    const std::string value = blank == std::string::npos ? "" : tagAndValue.substr(blank + 1);
    const bool wasOpen = current == SETTINGS;
    if (!wasOpen && !openSettings()) return false;
    for (size_t i = 0; i < settingsFields.size(); ++i)
        if (settingsFields[i].tag == tag) {
            settingsFields[i].text = value;
            const bool applied = applySettings();
            if (!applied && !wasOpen) current = EDITING;
            return applied;
        }
    if (!wasOpen) current = EDITING;
    return fail("no setting " + tag + " here");
}
