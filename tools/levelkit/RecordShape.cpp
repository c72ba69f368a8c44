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
    return static_cast<int>(std::floor(std::max(-limit, std::min(limit, coordinate))));
}

// A sprite drawn from its top-left cell at position; one cell when it is not loaded.
CellArea spriteArea(const std::string& name, const ql::Vector& position) {
    CellArea area;
    area.x = cell(position.x);
    area.y = cell(position.y);
    const ql::Sprite* sprite = name.empty() ? nullptr : ql::ResourceManager::getInstance().getSprite(name);
    if (sprite && sprite->getWidth() > 0 && sprite->getHeight() > 0) {
        area.width = sprite->getWidth();
        area.height = sprite->getHeight();
    }
    return area;
}

} // namespace

std::string RecordShape::spriteName(const LevelRecord& record) {
    const std::string& k = record.keyword;
    if (k == "button" || k == "cube" || k == "spring") return k;
    if (k == "twoway") return "twowayenemy";
    if (k == "belt") return record.real("binten") > 0.0f ? "belt" : "belt2";
    if (k == "spike") {
        const int direction = record.integer("sdir");
        return direction == 0 ? "spike" : direction == 1 ? "spikeleft" : direction == 2 ? "spikeright" : "";
    }
    if (k == "gun") {
        const int direction = record.integer("gdir");
        return direction == 1 ? "gunenemyright" : direction == -1 ? "gunenemyleft" : "";
    }
    return "";
}

CellArea RecordShape::of(const LevelRecord& record) {
    if (!record.makesObject()) return CellArea{0, 0, 0, 0};
    const ql::Vector position = record.position();
    CellArea area{cell(position.x), cell(position.y), 1, 1};
    const std::string& k = record.keyword;
    int length = 0;
    if (k == "horizontal" || k == "movingp") {
        length = record.integer(k == "horizontal" ? "hlength" : "mlength");
        if (length > 0) area.width = length;
    } else if (k == "vertical" || k == "moving") {
        length = record.integer(k == "vertical" ? "vlength" : "mlength");
        if (length > 0) area.height = length;
    } else if (k == "words") {
        // Centred: the first character half the length (rounded down) left of x.
        const std::string* words = record.value("Wwords");
        const int count = words ? static_cast<int>(words->size()) : 0;
        if (count > 0) {
            area.x = cell(position.x - static_cast<float>(count / 2));
            area.width = count;
        }
    } else {
        area = spriteArea(spriteName(record), position);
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
    for (size_t i = records.size(); i-- > 0;)
        if (of(records[i]).contains(column, row)) return static_cast<int>(i);
    return -1;
}

std::vector<int> RecordShape::switchedBy(const std::vector<LevelRecord>& records, const LevelRecord& button) {
    std::vector<ql::Vector> triggers;
    for (const LevelField& field : button.fields) {
        ql::Vector trigger;
        if (field.tag == "ptrig" && tagVector(LevelRecord::lineOf(field), field.tag, trigger))
            triggers.push_back(trigger);
    }
    std::vector<int> switched;
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& k = records[i].keyword;
        if (k != "moving" && k != "movingp" && k != "spike") continue;
        const ql::Vector position = records[i].position();
        for (const ql::Vector& trigger : triggers)
            if (trigger == position) {
                switched.push_back(static_cast<int>(i));
                break;
            }
    }
    return switched;
}
