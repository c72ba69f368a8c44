#include "LevelLint.h"

#include "Grid.h"
#include "LevelParser.h"
#include "LevelPreview.h"
#include "LevelRecordReader.h"
#include "ObjectArray.h"
#include "Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr float COLUMNS = static_cast<float>(ql::GRID_COLUMNS);
constexpr float ROWS = static_cast<float>(ql::GRID_ROWS);
/// Steps a straight fall is followed before giving up.
constexpr int MAX_FALL_STEPS = 10000;
/// Objects in the world whatever the level: the LevelParser, the Player and the Exit.
constexpr int ALWAYS_IN_WORLD = 3;
/// Bullets one gun can have in flight: one shot every 61 steps at 0.5 cells
/// a step crosses the 80 columns in about 160 steps.
constexpr int BULLETS_PER_GUN = 3;

// The screen as the messages name it: "0..80 x 0..24".
std::string screenCells() {
    return "0.." + std::to_string(ql::GRID_COLUMNS) + " x 0.." + std::to_string(ql::GRID_ROWS);
}

using Extent = LevelLint::Extent;

Extent extentOf(const ql::Object* object) {
    const ql::Box box = ql::worldBox(object->getBox(), object->getPosition());
    return {box.corner.x, box.corner.y, box.corner.x + box.horizontal, box.corner.y + box.vertical};
}

bool touches(const Extent& a, const Extent& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Overlap with room between the edges on both axes, not a mere touch.
bool overlaps(const Extent& a, const Extent& b) {
    return std::min(a.x2, b.x2) > std::max(a.x1, b.x1) && std::min(a.y2, b.y2) > std::max(a.y1, b.y1);
}

std::string cells(const ql::Vector& v) {
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

std::string speed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// A spring's or belt's intensity: its one real value.
float realOf(const LintRecord& record) {
    const LintField* real = record.first(LevelTag::REAL);
    return real ? real->real : 0.0f;
}

// Whether the record's kind has the trait; a record of no known kind has none.
bool is(const LintRecord& record, LevelRecordKind::Trait trait) {
    const LevelRecordKind* kind = LevelGrammar::find(record.keyword);
    return kind && kind->has(trait);
}

// The record's values as the loader read them, for its kind's questions.
class ReadValues : public FieldValues {
public:
    explicit ReadValues(const LintRecord& record) : record(record) {}
    int integer(const std::string& tag) const override {
        const LintField* field = find(tag);
        return field ? field->integer : -1;
    }
    float real(const std::string& tag) const override {
        const LintField* field = find(tag);
        return field ? field->real : -1.0f;
    }
    const LintField* find(const std::string& tag) const {
        for (const LintField& field : record.fields)
            if (tag == field.tag->tag) return &field;
        return nullptr;
    }

private:
    const LintRecord& record;
};

} // namespace

void LevelLint::report(int line, const std::string& message) {
    problems.push_back({path, line, message});
}

std::string LevelLint::describe(const LintRecord& record) const {
    return "the " + record.keyword + " of line " + std::to_string(record.line);
}

std::vector<LintProblem> LevelLint::check(const std::string& file, const std::string& bytes) {
    path = file;
    problems.clear();
    fallsThrough.clear();
    LevelRecordReader reader(path, problems);
    if (!reader.read(bytes)) return problems;
    records = std::move(reader.records);
    spawnLine = reader.spawnLine;
    finLine = reader.finLine;
    checkSpikeDirections();

    checkHeader(bytes);
    const LevelParser& parser = LevelParser::getInstance();
    if (parser.levelObjects.getCount() != static_cast<int>(records.size())) {
        report(1, "quillon-lint read " + std::to_string(records.size()) + " records where the loader made " +
                      std::to_string(parser.levelObjects.getCount()) +
                      " objects: the checks below may be off");
    }
    for (size_t i = 0; i < records.size() && static_cast<int>(i) < parser.levelObjects.getCount(); ++i)
        records[i].object = parser.levelObjects[static_cast<int>(i)];
    gatherSolids();
    checkGeometry();
    checkRestingPlaces();
    checkTriggers();
    checkCapacity();
    std::stable_sort(problems.begin(), problems.end(),
                     [](const LintProblem& a, const LintProblem& b) { return a.line < b.line; });
    return problems;
}

void LevelLint::gatherSolids() {
    solids.clear();
    for (const LintRecord& record : records)
        if (record.object && record.object->getSolidity() == ql::SOLID)
            solids.push_back({&record, extentOf(record.object)});
}

void LevelLint::checkSpikeDirections() {
    for (const LintRecord& record : records) {
        const LevelRecordKind* kind = LevelGrammar::find(record.keyword);
        if (!kind || !kind->spriteChoice.tag) continue;
        const ReadValues values(record);
        const LintField* choice = values.find(kind->spriteChoice.tag);
        if (choice && kind->spriteFor(values).empty())
            report(choice->line, record.keyword + " " + kind->spriteChoice.what + " " +
                                     std::to_string(choice->integer) + " has no sprite (" +
                                     kind->spriteChoice.choices + "): the " + record.keyword +
                                     " is invisible");
    }
}

void LevelLint::checkHeader(const std::string& bytes) {
    std::vector<std::string> rows;
    // Loads the level with the real loader: the objects checked below.
    if (LevelPreview::pictureOf(session, bytes, rows) != 0) return;
    const int line = LevelPreview::headerDifference(bytes, rows);
    if (line > 0)
        report(line,
               "the header is not the level's preview (stale header): run quillon-preview --write-header \"" +
                   path + "\"");
}

void LevelLint::checkGeometry() {
    LevelParser& parser = LevelParser::getInstance();
    const Extent world{0, 0, COLUMNS, ROWS};

    struct Thing {
        std::string name;
        int line;
        ql::Object* object;
        const LintRecord* record;
    };
    std::vector<Thing> things;
    things.push_back({"the player's spawn", spawnLine, &parser.player, nullptr});
    things.push_back({"the exit", finLine, &parser.exit, nullptr});
    for (const LintRecord& record : records)
        if (record.object) things.push_back({describe(record), record.line, record.object, &record});

    for (const Thing& thing : things) {
        const Extent box = extentOf(thing.object);
        const LevelRecordKind* kind = thing.record ? LevelGrammar::find(thing.record->keyword) : nullptr;
        const bool isWords = kind && kind->extent == LevelRecordKind::CENTRED_TEXT;
        if (isWords) checkWords(*thing.record);
        // The LevelParser is a solid 1 x 1 box at (0, 0): keep that cell clear.
        if (box.x1 < 1 && box.x2 >= 0 && box.y1 < 1 && box.y2 >= 0)
            report(thing.line,
                   thing.name + " at " + cells(thing.object->getPosition()) +
                       " is in the cell (0,0), where the level sequence is an invisible solid box");
        if (!isWords && thing.object != &parser.player &&
            (box.x1 < world.x1 || box.y1 < world.y1 || box.x2 > world.x2 || box.y2 > world.y2))
            report(thing.line, thing.name + " at " + cells(thing.object->getPosition()) +
                                   " reaches outside the world (" + screenCells() + ")");
    }

    // Springs and belts the other way round: speeds a mover cannot survive.
    const float playerHeight = parser.player.getBox().vertical;
    for (const LintRecord& record : records)
        if (is(record, LevelRecordKind::LAUNCHES) && -realOf(record) > playerHeight + 0.5f)
            report(record.line, "the " + record.keyword + " of intensity " + speed(realOf(record)) +
                                    " throws the player faster than its height + 0.5 cells a step: it passes "
                                    "through thin floors");

    checkMover("the player's spawn", spawnLine, &parser.player, true);
    for (const LintRecord& record : records) {
        if (!record.object) continue;
        if (is(record, LevelRecordKind::FALLS))
            checkMover(describe(record), record.line, record.object, false);
    }

    // The exit: inside something solid, or touched by the player at once.
    const Extent exitBox = extentOf(&parser.exit);
    for (const LintRecord& record : records)
        if (record.object && record.object->getSolidity() == ql::SOLID &&
            overlaps(exitBox, extentOf(record.object)))
            report(finLine,
                   "the exit at " + cells(parser.exit.getPosition()) + " is inside " + describe(record));
    if (touches(exitBox, extentOf(&parser.player)))
        report(spawnLine, "the player's spawn touches the exit: the level ends at once");
}

void LevelLint::checkMover(const std::string& name, int line, ql::Object* mover, bool player) {
    const Extent box = extentOf(mover);
    const Extent parserCell{0, 0, 1, 1};
    if (touches(box, parserCell) && !(box.x1 < 1 && box.y1 < 1))
        report(line, name + " touches the invisible solid box of the level sequence at (0,0)");
    if (player && (box.y1 < 0 || box.y2 >= ROWS || box.x1 < 0 || box.x2 >= COLUMNS))
        report(line, name + " leaves the player no room: the player must start inside " + screenCells() +
                         " with room at the right and bottom edges");
    int contacts = 0;
    for (const Solid& solid : solids) {
        const LintRecord& record = *solid.record;
        if (record.object == mover) continue;
        const Extent& other = solid.box;
        if (!touches(box, other)) continue;
        if (++contacts > CONTACTS_TOLD) continue;
        if (overlaps(box, other))
            report(line, name + " at " + cells(mover->getPosition()) + " is inside " + describe(record));
        else if (box.y2 == other.y1)
            report(line, name + " at " + cells(mover->getPosition()) +
                             " stands with its bottom edge exactly on the top edge of " + describe(record) +
                             ": touching counts as colliding, so it is stuck; place it one row higher and "
                             "let it fall");
        else
            report(line, name + " at " + cells(mover->getPosition()) + " touches " + describe(record) +
                             " at its start: touching counts as colliding, so it is stuck against it");
    }
    if (contacts > CONTACTS_TOLD)
        report(line, name + " at " + cells(mover->getPosition()) + " meets " +
                         std::to_string(contacts - CONTACTS_TOLD) + " more solid objects at its start");
    checkFall(name, line, mover, player);
}

void LevelLint::checkFall(const std::string& name, int line, ql::Object* mover, bool player) {
    // A straight fall from the start, with the mover's own gravity and float
    // arithmetic; a move that jumps over a whole obstacle passes through it.
    const Extent start = extentOf(mover);
    const float height = start.y2 - start.y1;
    float y = start.y1;
    float verticalSpeed = 0;
    for (int step = 0; step < MAX_FALL_STEPS; ++step) {
        if (player)
            verticalSpeed += PLAYER_GRAVITY;
        else
            verticalSpeed = static_cast<float>(static_cast<double>(verticalSpeed) + CUBE_GRAVITY);
        const float target = y + verticalSpeed;
        if (target + height >= ROWS) return; // the bottom of the screen stops it
        const Extent moved{start.x1, target, start.x2, target + height};
        for (const Solid& solid : solids) {
            const LintRecord& record = *solid.record;
            if (record.object == mover) continue;
            const Extent& other = solid.box;
            if (touches(moved, other)) return; // lands
            if (other.x1 <= start.x2 && start.x1 <= other.x2 && other.y1 > y + height && other.y2 < target) {
                fallsThrough.push_back(mover);
                report(
                    line,
                    name + " falls through " + describe(record) + " at " + speed(verticalSpeed) +
                        " cells a step, more than its height + 0.5: a thin floor cannot stop so fast a fall");
                return;
            }
        }
        y = target;
    }
}

void LevelLint::checkTriggers() {
    std::vector<const LintRecord*> switched;
    for (const LintRecord& record : records)
        if (record.object && is(record, LevelRecordKind::SWITCHED)) switched.push_back(&record);
    std::vector<bool> named(switched.size(), false);
    for (const LintRecord& record : records) {
        if (!is(record, LevelRecordKind::TRIGGERS)) continue;
        for (const LintField& trigger : record.fields) {
            if (!trigger.tag->isList()) continue;
            bool works = false;
            for (size_t i = 0; i < switched.size(); ++i)
                if (switched[i]->object->getPosition() == trigger.vector) {
                    works = true;
                    named[i] = true;
                }
            if (!works)
                report(trigger.line,
                       "the trigger " + cells(trigger.vector) + " of the " + record.keyword + " of line " +
                           std::to_string(record.line) +
                           " works nothing: no moving wall, platform or spike stands exactly there");
        }
    }
    for (size_t i = 0; i < switched.size(); ++i)
        if (!named[i] && is(*switched[i], LevelRecordKind::IDLE_UNTIL_SWITCHED))
            report(switched[i]->line, describe(*switched[i]) + " at " +
                                          cells(switched[i]->object->getPosition()) +
                                          " is named by no button trigger: nothing ever switches it");
}

void LevelLint::checkCapacity() {
    // A restart reads the level again while the old copy still stands (it
    // leaves in the frame's deletion pass), so the world must hold both,
    // and the guns' bullets in flight, and the objects always there.
    int guns = 0;
    for (const LintRecord& record : records) guns += is(record, LevelRecordKind::SHOOTS) ? 1 : 0;
    const int count = static_cast<int>(records.size());
    const int firstLost = ql::MAX_OBJECTS - ALWAYS_IN_WORLD - BULLETS_PER_GUN * guns - count;
    if (firstLost >= count) return;
    const int index = std::max(firstLost, 0);
    report(
        records[static_cast<size_t>(index)].line,
        "the level makes " + std::to_string(count) +
            " objects: a restart builds the new copy while the old one is still in the world (" +
            std::to_string(ALWAYS_IN_WORLD) + " + 2 x " + std::to_string(count) + " objects" +
            (guns > 0 ? " + up to " + std::to_string(BULLETS_PER_GUN * guns) + " bullets" : std::string()) +
            ", more than the world's " + std::to_string(ql::MAX_OBJECTS) + "), so after a death " +
            describe(records[static_cast<size_t>(index)]) +
            " and every record after it are missing; keep a level to " +
            std::to_string((ql::MAX_OBJECTS - ALWAYS_IN_WORLD - BULLETS_PER_GUN * guns) / 2) + " records");
}

void LevelLint::checkWords(const LintRecord& record) {
    const ql::Vector& position = record.object->getPosition();
    const LintField* text = record.first(LevelTag::TEXT);
    const std::string words = text ? text->text : std::string();
    const int length = static_cast<int>(words.size());
    // Drawn centred: it starts half its length (rounded down) left of x.
    const float first = position.x - static_cast<float>(length / 2);
    if (length > static_cast<int>(COLUMNS))
        report(record.line, "the words \"" + words + "\" are " + std::to_string(length) +
                                " characters long, more than the screen's " +
                                std::to_string(ql::GRID_COLUMNS));
    else if (first < -0.5f || first + static_cast<float>(length) > COLUMNS + 0.5f)
        report(record.line, "the words \"" + words + "\" centred on x " + speed(position.x) +
                                " run off the screen (columns " + speed(first) + " to " +
                                speed(first + static_cast<float>(length) - 1) + ")");
    if (position.y < -0.5f || position.y >= ROWS - 0.5f)
        report(record.line, "the words \"" + words + "\" are on row " + speed(position.y) +
                                ", outside the screen's rows 0.." + std::to_string(ql::GRID_ROWS - 1));
}


// Where the actors come to rest, drawn over the scenery: a walker whose feet
// share cells with a belt, a cube standing inside a spring's picture. The
// drawings are compared, not the boxes (which are thinner than their
// pictures for walls), so the check is on the cells a player sees.

namespace {

struct Cells {
    int x1, y1, x2, y2; // inclusive
    bool meets(const Cells& other) const {
        return x1 <= other.x2 && other.x1 <= x2 && y1 <= other.y2 && other.y1 <= y2;
    }
};

// Pictures are drawn at their position; a fraction rounds to the nearest cell.
int nearestCell(float coordinate) {
    return static_cast<int>(std::lround(std::max(-1e6f, std::min(1e6f, coordinate))));
}

// Sizes past any screen are held short, so the sums cannot overflow.
constexpr int LONGEST_DRAWN = 100000;

Cells drawnAt(float x, float y, int width, int height) {
    const int column = nearestCell(x), row = nearestCell(y);
    width = std::max(1, std::min(width, LONGEST_DRAWN));
    height = std::max(1, std::min(height, LONGEST_DRAWN));
    return {column, row, column + width - 1, row + height - 1};
}

int whole(float extent) {
    // A box a hair wider than whole cells (float sums) covers those cells only.
    return static_cast<int>(std::ceil(std::max(0.0f, std::min(extent, static_cast<float>(LONGEST_DRAWN))) - 0.001f));
}

const LintField* fieldOf(const LintRecord& record, const char* tag) {
    for (const LintField& field : record.fields)
        if (std::string(tag) == field.tag->tag) return &field;
    return nullptr;
}

} // namespace

bool LevelLint::drawnCells(const LintRecord& record, int& x1, int& y1, int& x2, int& y2) const {
    const LevelRecordKind* kind = LevelGrammar::find(record.keyword);
    if (!kind || !record.object) return false;
    const ql::Vector position = record.object->getPosition();
    const ql::Box& box = record.object->getBox();
    Cells cells = drawnAt(position.x, position.y, whole(box.horizontal), whole(box.vertical));
    const LintField* size = kind->sizeTag[0] ? fieldOf(record, kind->sizeTag) : nullptr;
    switch (kind->extent) {
    case LevelRecordKind::ROW:
        if (!size || size->integer < 1) return false;
        cells = drawnAt(position.x, position.y, size->integer, 1);
        break;
    case LevelRecordKind::COLUMN:
        if (!size || size->integer < 1) return false;
        cells = drawnAt(position.x, position.y, 1, size->integer);
        break;
    case LevelRecordKind::CENTRED_TEXT: {
        const int count = size ? static_cast<int>(size->text.size()) : 0;
        if (count == 0) return false;
        cells = drawnAt(position.x - static_cast<float>(count / 2), position.y, count, 1);
        break;
    }
    case LevelRecordKind::SPRITE: break;
    }
    x1 = cells.x1, y1 = cells.y1, x2 = cells.x2, y2 = cells.y2;
    return true;
}

float LevelLint::restingY(const ql::Object* mover, const std::vector<Extent>& floors) const {
    // The highest solid top below the mover's feet, across its columns.
    const Extent box = extentOf(mover);
    float floor = ROWS;
    for (const Extent& other : floors)
        if (other.x1 < box.x2 && box.x1 < other.x2 && other.y1 >= box.y2) floor = std::min(floor, other.y1);
    return floor - (box.y2 - box.y1);
}

void LevelLint::checkRestingPlaces() {
    LevelParser& parser = LevelParser::getInstance();
    struct Actor {
        std::string name;
        int line;
        const ql::Object* object;
        const LintRecord* record;
    };
    std::vector<Actor> actors{{"the player", spawnLine, &parser.player, nullptr}};
    for (const LintRecord& record : records)
        if (record.object && is(record, LevelRecordKind::FALLS)) actors.push_back({describe(record), record.line, record.object, &record});

    const ql::Vector exitAt = parser.exit.getPosition();
    const Cells exitCells = drawnAt(exitAt.x, exitAt.y, whole(parser.exit.getBox().horizontal),
                                    whole(parser.exit.getBox().vertical));
    

    // The scenery: every picture but the movers'. Movers over movers (a pile
    // of cubes) are the start checks' business.
    // What movers come to rest on: the solid scenery, not other movers (they
    // move themselves, and a pile of thousands of cubes made this quadratic).
    std::vector<Extent> floors;
    for (const Solid& solid : solids)
        if (!is(*solid.record, LevelRecordKind::FALLS)) floors.push_back(solid.box);
    std::vector<std::pair<const LintRecord*, Cells>> scenery;
    for (const LintRecord& record : records) {
        Cells cells;
        if (!is(record, LevelRecordKind::FALLS) && drawnCells(record, cells.x1, cells.y1, cells.x2, cells.y2))
            scenery.emplace_back(&record, cells);
    }
    for (const Actor& actor : actors) {
        // One that falls through a thin floor rests nowhere near it: said already.
        if (std::find(fallsThrough.begin(), fallsThrough.end(), actor.object) != fallsThrough.end()) continue;
        const ql::Box& box = actor.object->getBox();
        const float x = actor.object->getPosition().x;
        const float y = restingY(actor.object, floors);
        Cells rest = drawnAt(x, y, whole(box.horizontal), whole(box.vertical));
        std::string where = "at rest";
        // A walker draws its feet along the whole row it patrols.
        const LevelRecordKind* kind = actor.record ? LevelGrammar::find(actor.record->keyword) : nullptr;
        if (kind && kind->has(LevelRecordKind::PATROLS)) {
            const LintField* right = fieldOf(*actor.record, kind->vectorTag(1));
            const LintField* left = fieldOf(*actor.record, kind->vectorTag(2));
            if (right && left && left->vector.x <= right->vector.x) {
                // It walks one cell past each limit.
                rest.x1 = std::min(rest.x1, nearestCell(left->vector.x - 1));
                rest.x2 = std::max(rest.x2, nearestCell(right->vector.x + 1) + whole(box.horizontal) - 1);
                where = "on its patrol";
            }
        }
        const auto tell = [&](const std::string& other) {
            report(actor.line, actor.name + " " + where + " (columns " + std::to_string(rest.x1) + ".." +
                                   std::to_string(rest.x2) + ", rows " + std::to_string(rest.y1) + ".." +
                                   std::to_string(rest.y2) + ") is drawn in the same cells as " + other);
        };
        if (rest.meets(exitCells) && actor.object != &parser.player) tell("the exit");
        for (const auto& [record, other] : scenery) {
            // A button is pressed by whatever stands in it; springs and belts
            // act on the player and cubes inside their cells. Walkers pass
            // springs and belts by, so for them those are only pictures.
            const bool walker = kind && kind->has(LevelRecordKind::PATROLS);
            if (is(*record, LevelRecordKind::TRIGGERS) || (!walker && is(*record, LevelRecordKind::MOVES_RIDERS)))
                continue;
            if (rest.meets(other)) tell(describe(*record));
        }
    }
}
