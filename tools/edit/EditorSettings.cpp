/*
 * Each method works on the record selectedRecord gives. When that record, or the tag the step
 * needs, is missing, the method returns fail with a message and changes nothing. Methods that
 * change a record with set call remember first. type and erase write through changeSelected
 * instead. pickMode and editText set the editor's current mode, and pick only works while that
 * mode is PICKING. Values are read through RecordValues and written back as text.
 */
#include "Editor.h"

#include "RecordValues.h"

#include <algorithm>
#include <cstdlib>

// The selected record's settings: its numbers, direction, switches,
// triggers, patrol limits and text.

bool Editor::adjust(int steps) {
    LevelRecord* record = selectedRecord();
    // kind() is dereferenced below, so only an understood record gets past here.
    if (!record || !record->understood) return fail("select a wall, platform, button, belt or spring");
    const char* tag = RecordValues::mainNumber(record->keyword);
    // mainNumber names the one tag that more and less change; a null tag means the record has
    // none.
    if (!tag) return fail(record->keyword + " has no length, time or strength");
    const LevelRecordKind& kind = *record->kind();
    // Called before either branch, so undo sees the record as it was before this step.
    remember();
    const LevelTag* amount = kind.find(tag);
    // Real tags are counted in hundredths, 5 a step, or 10 for a launcher. For example, a launcher
    // at -120 with steps 2 becomes -(120 + 20) = -140.
    if (amount && amount->kind == LevelTag::REAL) {
        // Strength grows away from 0 whatever the direction: a launcher's
        // upward speed is negative.
        const bool launches = kind.has(LevelRecordKind::LAUNCHES);
        const int value = RecordValues::hundredthsOf(*record, tag);
        const int step = launches ? 10 : 5;
        // A zero launcher counts as negative, so its first step already points upward.
        const int sign = value < 0 || (value == 0 && launches) ? -1 : 1;
        // Wide, then held in range: a strength may already be any int's worth.
        const long long magnitude = std::max(0LL, std::llabs(static_cast<long long>(value)) +
                                                      static_cast<long long>(steps) * step);
        record->set(tag, RecordValues::realText(RecordValues::clamped(sign * magnitude)));
        return true;
    }
    // The sum is taken in long long and clamped to int before the floor below is applied.
    const int value = RecordValues::clamped(static_cast<long long>(RecordValues::intOf(*record, tag)) + steps);
    // A release time below 0 keeps the button down for good: -1 is as low as
    // it means anything. A length is at least one cell.
    record->set(tag, std::to_string(std::max(value, kind.has(LevelRecordKind::TRIGGERS) ? -1 : 1)));
    return true;
}

bool Editor::turn() {
    LevelRecord* record = selectedRecord();
    if (!record || !record->understood) return fail("select a spike, gun or belt");
    // Each turn belongs to one tag: the spike's, the gun's and the belt's direction.
    const LevelRecordKind& kind = *record->kind();
    // The tags are tried in this order; the first one the kind has is the one turned.
    if (kind.find("sdir")) {
        remember();
        // Up, left, right, and round again; an unknown direction starts at up.
        const int direction = RecordValues::intOf(*record, "sdir");
        // For example, 0→1, 1→2, 2→0, and -1 or 7→0.
        record->set("sdir", std::to_string(direction >= 0 && direction < 2 ? direction + 1 : 0));
        return true;
    }
    if (kind.find("gdir")) {
        remember();
        // 1 becomes -1, and any other value becomes 1.
        record->set("gdir", RecordValues::intOf(*record, "gdir") == 1 ? "-1" : "1");
        return true;
    }
    if (kind.find("binten")) {
        remember();
        const int value = RecordValues::hundredthsOf(*record, "binten");
        // The speed's sign flips; a belt at 0 starts at 5 hundredths so that turning it has an
        // effect.
        record->set("binten", RecordValues::realText(value == 0 ? 5 : -value));
        return true;
    }
    return fail(record->keyword + " has no direction");
}

bool Editor::toggle(const char* tag) {
    LevelRecord* record = selectedRecord();
    if (!record || !record->understood || !record->kind()->find(tag))
        return fail("select a moving wall or platform");
    remember();
    // 1 becomes 0, and any other value becomes 1.
    record->set(tag, RecordValues::intOf(*record, tag) == 1 ? "0" : "1");
    return true;
}

bool Editor::pickMode() {
    // Leaving picking mode needs no selection.
    if (current == PICKING) {
        current = EDITING;
        return true;
    }
    const LevelRecord* record = selectedRecord();
    if (!record || !triggers(*record)) return fail("select a button first");
    current = PICKING;
    return true;
}

bool Editor::pick() {
    LevelRecord* button = selectedRecord();
    if (current != PICKING || !button) return fail("not picking triggers: select a button, then Tab");
    // Only the first item under the cursor that is switchable and has a position is used.
    for (int item : itemsAt(cursorColumn, cursorRow)) {
        int x, y;
        // A negative item is not an index into doc.records.
        if (item < 0 || !switchable(doc.records[item].keyword) || !positionOf(doc.records[item], x, y))
            continue;
        remember();
        // Read again after remember, so the change goes to the record selectedRecord gives now.
        button = selectedRecord();
        const LevelRecordKind& kind = *button->kind();
        std::vector<std::string> list = button->values(kind.list()->tag);
        const std::string where = RecordValues::cellText(x, y);
        // Triggers are compared as parsed cells, not as text. A trigger already there is removed,
        // and a new one is appended.
        auto at = std::find_if(list.begin(), list.end(), [&](const std::string& trigger) {
            int tx, ty;
            return RecordValues::parseCell(&trigger, tx, ty) && tx == x && ty == y;
        });
        if (at == list.end())
            list.push_back(where);
        else
            list.erase(at);
        // setList writes the list together with its count tag.
        button->setList(kind.listCount()->tag, kind.list()->tag, list);
        return true;
    }
    return fail("no wall, platform or spike here");
}

bool Editor::setLimit(bool right) {
    LevelRecord* enemy = selectedRecord();
    const char* tag = enemy ? limitTag(*enemy, right) : nullptr;
    int x, y;
    if (!tag || !positionOf(*enemy, x, y)) return fail("select a two-way enemy");
    remember();
    // The limit keeps the enemy's own row and takes only the cursor's column.
    enemy->set(tag, RecordValues::cellText(cursorColumn, y));
    return true;
}

bool Editor::editText() {
    const LevelRecord* record = selectedRecord();
    // An empty textTag means the kind has no text.
    if (!record || !record->understood || !*record->kind()->textTag()) return fail("select a text first");
    remember();
    current = TYPING;
    return true;
}

bool Editor::type(const std::string& text) {
    const LevelRecord* record = selectedRecord();
    if (!record || !record->kind()) return fail("nothing to type into");
    const std::string tag = record->kind()->textTag();
    const std::string* words = valueOf(*record, tag);
    // A record with no text yet is typed into as if its text were empty.
    const std::string typed = (words ? *words : "") + text;
    changeSelected().set(tag, typed);
    return true;
}

bool Editor::erase() {
    LevelRecord* record = selectedRecord();
    const char* tag = record && record->kind() ? record->kind()->textTag() : "";
    const std::string* words = *tag ? valueOf(*record, tag) : nullptr;
    if (!words || words->empty()) return fail("no text to erase");
    // Drops the final byte.
    const std::string left = words->substr(0, words->size() - 1);
    changeSelected().set(tag, left);
    return true;
}
