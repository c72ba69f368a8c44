#include "EditorPalette.h"

#include "Color.h"
#include "LevelGrammar.h"
#include "LevelRecord.h"
#include "RecordShape.h"
#include "ResourceManager.h"
#include "Sprite.h"

#include <algorithm>

namespace {

// The first character a sprite draws, in its colour; false when it has none loaded.
bool spriteSample(const std::string& name, char& glyph, int& color) {
    const ql::Sprite* sprite = name.empty() ? nullptr : ql::ResourceManager::getInstance().getSprite(name);
    if (!sprite || sprite->getFrameCount() < 1) return false;
    for (char c : sprite->getFrame(0).cells)
        if (c != ' ') {
            glyph = c;
            color = sprite->getColor();
            return true;
        }
    return false;
}

// What a kind drawn without a sprite shows: walls a run of '#', a text its first letter.
char drawnSample(const LevelRecordKind& kind) {
    if (kind.extent == LevelRecordKind::CENTRED_TEXT) {
        const LevelTag* text = kind.find(kind.sizeTag);
        return text && *text->initial ? text->initial[0] : '"';
    }
    return '#';
}

} // namespace

std::vector<EditorPalette::Entry> EditorPalette::entries() {
    std::vector<Entry> entries;
    for (const LevelRecordKind& kind : LevelGrammar::records()) {
        Entry entry;
        entry.what = kind.keyword;
        entry.name = kind.name;
        entry.letter = kind.editorKey;
        // A new record's sprite: the one its first values choose.
        if (!spriteSample(RecordShape::spriteName(LevelRecord::make(kind.keyword)), entry.glyph,
                          entry.color)) {
            entry.glyph = drawnSample(kind);
            entry.color = kind.has(LevelRecordKind::SWITCHED) ? ql::BLUE : ql::WHITE;
        }
        entries.push_back(entry);
    }
    Entry spawn{"spawn", "spawn (the player)", 'S', '@', ql::WHITE};
    spriteSample("player", spawn.glyph, spawn.color);
    Entry exit{"exit", "exit", 'X', 'E', ql::WHITE};
    spriteSample("exit", exit.glyph, exit.color);
    entries.push_back(spawn);
    entries.push_back(exit);
    return entries;
}

int EditorPalette::entryAt(int column, int row) {
    if (column < LEFT || column >= LEFT + WIDTH) return -1;
    const int index = row - rowOf(0);
    return index >= 0 && index < std::min(static_cast<int>(entries().size()), ROOM) ? index : -1;
}
