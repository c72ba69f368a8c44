/*
 * Works out the cells a level record covers from its kind's extent: a row or column as long as its
 * size tag says, text centred on its position, or the loaded sprite's size. recordAt finds the
 * record under a cell. switchedBy matches a button's trigger vectors to the positions of records
 * that can be switched.
 */
#include "RecordShape.h"

#include "ResourceManager.h"
#include "Sprite.h"
#include "TagReaders.h"

#include <algorithm>
#include <cmath>

namespace {

// Positions far off screen are held to a billion cells, so the area's sums cannot overflow.
int cell(float coordinate) {
    const float limit = 1e9f;
    // Clamping before the cast keeps huge values inside int; floor, unlike truncation, turns -0.5
    // into -1.
    return static_cast<int>(std::floor(std::max(-limit, std::min(limit, coordinate))));
}

// A sprite drawn from its top-left cell at position; one cell when it is not loaded.
CellArea spriteArea(const std::string& name, const ql::Vector& position) {
    CellArea area;
    area.x = cell(position.x);
    area.y = cell(position.y);
    const ql::Sprite* sprite = name.empty() ? nullptr : ql::ResourceManager::getInstance().getSprite(name);
    // Width and height come only from a loaded sprite with a positive size; otherwise the area
    // keeps its default size.
    if (sprite && sprite->getWidth() > 0 && sprite->getHeight() > 0) {
        area.width = sprite->getWidth();
        area.height = sprite->getHeight();
    }
    return area;
}

} // namespace

std::string RecordShape::spriteName(const LevelRecord& record) {
    const LevelRecordKind* kind = record.kind();
    return kind ? kind->spriteFor(record) : "";
}

CellArea RecordShape::of(const LevelRecord& record) {
    const LevelRecordKind* kind = record.kind();
    // A record of unknown kind gets an area of zero size.
    if (!kind) return CellArea{0, 0, 0, 0};
    const ql::Vector position = record.position();
    CellArea area{cell(position.x), cell(position.y), 1, 1};
    switch (kind->extent) {
    // The max keeps a size of zero or less, such as the -1 error value, at one cell.
    case LevelRecordKind::ROW: area.width = std::max(record.integer(kind->sizeTag), 1); break;
    case LevelRecordKind::COLUMN: area.height = std::max(record.integer(kind->sizeTag), 1); break;
    case LevelRecordKind::CENTRED_TEXT: {
        // Centred: the first character half the length (rounded down) left of x.
        const std::string* words = record.value(kind->sizeTag);
        const int count = words ? static_cast<int>(words->size()) : 0;
        if (count > 0) {
            // A 5-character text starts 5 / 2 = 2 cells left of x and is 5 cells wide.
            area.x = cell(position.x - static_cast<float>(count / 2));
            area.width = count;
        }
        break;
    }
    // A sprite replaces the whole area, position included.
    case LevelRecordKind::SPRITE: area = spriteArea(spriteName(record), position); break;
    }
    return area;
}

CellArea RecordShape::ofSpawn(const ql::Vector& spawn) {
    return spriteArea("player", spawn);
}

CellArea RecordShape::ofExit(const ql::Vector& exit) {
    return spriteArea("exit", exit);
}

int RecordShape::recordAt(const std::vector<LevelRecord>& records, int column, int row) {
    // Walking backwards returns the last record in the list that covers the cell.
    for (size_t i = records.size(); i-- > 0;)
        if (of(records[i]).contains(column, row)) return static_cast<int>(i);
    return -1;
}

std::vector<int> RecordShape::switchedBy(const std::vector<LevelRecord>& records, const LevelRecord& button) {
    const LevelRecordKind* kind = button.kind();
    // Only a button whose kind has TRIGGERS yields triggers; list fields that tagVector cannot
    // read are skipped.
    const LevelTag* list = kind && kind->has(LevelRecordKind::TRIGGERS) ? kind->list() : nullptr;
    std::vector<ql::Vector> triggers;
    for (const LevelField& field : button.fields) {
        ql::Vector trigger;
        if (list && field.tag == list->tag && tagVector(LevelRecord::lineOf(field), field.tag, trigger))
            triggers.push_back(trigger);
    }
    std::vector<int> switched;
    for (size_t i = 0; i < records.size(); ++i) {
        const LevelRecordKind* other = records[i].kind();
        if (!other || !other->has(LevelRecordKind::SWITCHED)) continue;
        const ql::Vector position = records[i].position();
        for (const ql::Vector& trigger : triggers)
            if (trigger == position) {
                switched.push_back(static_cast<int>(i));
                break;
            }
    }
    return switched;
}
