// What a level document describes is what the real loader builds: the
// shipped levels and the fuzz corpus loaded as they are, as the document
// writes them from its values, and as records rebuilt field by field, give
// the same objects; records made new load as the kind they claim to be.
#include "Belt.h"
#include "Button.h"
#include "DisplayWords.h"
#include "GunEnemy.h"
#include "HorizontalWall.h"
#include "LevelDocument.h"
#include "LevelDocumentFile.h"
#include "LevelParser.h"
#include "RecordShape.h"
#include "RegularFile.h"
#include "Session.h"
#include "SplitMix64.h"
#include "Spring.h"
#include "Sprite.h"
#include "StartupResources.h"
#include "SwitchedWall.h"
#include "TestSupport.h"
#include "TwoWayEnemy.h"
#include "VerticalWall.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string text(const ql::Vector& v) {
    std::ostringstream out;
    out << v.x << "," << v.y;
    return out.str();
}

std::string text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// One object as the loader built it: type, position, box, sprite and the
// settings its record gave it.
std::string describe(const ql::Object* object) {
    const ql::Box& box = object->getBox();
    std::string out = object->getType() + " at " + text(object->getPosition()) + " box " + text(box.corner) +
                      " " + text(box.horizontal) + "x" + text(box.vertical);
    if (const ql::Sprite* sprite = object->getSprite()) out += " sprite " + sprite->getName();
    if (auto* button = dynamic_cast<const Button*>(object)) {
        out += " btime " + std::to_string(button->releaseDelay) + " triggers";
        for (const ql::Vector& trigger : button->triggers) out += " " + text(trigger);
    }
    if (auto* wall = dynamic_cast<const SwitchedWall*>(object))
        out += " length " + std::to_string(wall->length) + " invisible " + std::to_string(wall->invisible) +
               " retrigger " + std::to_string(wall->retrigger);
    if (auto* wall = dynamic_cast<const HorizontalWall*>(object))
        out += " length " + std::to_string(wall->length);
    if (auto* wall = dynamic_cast<const VerticalWall*>(object))
        out += " length " + std::to_string(wall->length);
    if (auto* spring = dynamic_cast<const Spring*>(object)) out += " intensity " + text(spring->intensity);
    if (auto* belt = dynamic_cast<const Belt*>(object)) out += " intensity " + text(belt->intensity);
    if (auto* gun = dynamic_cast<const GunEnemy*>(object))
        out += " direction " + std::to_string(gun->fireDirection);
    if (auto* words = dynamic_cast<const DisplayWords*>(object)) out += " words [" + words->words + "]";
    if (auto* enemy = dynamic_cast<const TwoWayEnemy*>(object))
        out += " right " + text(enemy->rightLimit) + " left " + text(enemy->leftLimit);
    return out;
}

struct Built {
    ql::Vector spawn, exit;
    std::vector<std::string> objects;
};

// Loads the bytes with the real loader (the game's previewLevel) and lists what it built.
Built load(Session& session, const std::string& bytes) {
    testsupport::writeFile("agreement.txt", bytes);
    session.previewLevel("agreement.txt");
    LevelParser& parser = LevelParser::getInstance();
    Built built{parser.player.getPosition(), parser.exit.getPosition(), {}};
    for (int i = 0; i < parser.levelObjects.getCount(); ++i)
        built.objects.push_back(describe(parser.levelObjects[i]));
    return built;
}

const char* typeOf(const std::string& keyword) {
    return testsupport::recordObjectType(keyword);
}

// The object an understood record describes, worked out from the document
// alone: the grammar's values, the footprint for sprite boxes, and the
// collision boxes of walls and platforms.
std::string expected(const LevelRecord& record) {
    const std::string& k = record.keyword;
    const ql::Vector position = record.position();
    const CellArea area = RecordShape::of(record);
    std::string box = "1x1";
    std::string settings;
    if (k == "horizontal") {
        box = text(static_cast<float>(record.integer("hlength"))) + "x0.5";
        settings = " length " + std::to_string(record.integer("hlength"));
    } else if (k == "vertical") {
        box = "1x" + text(static_cast<float>(record.integer("vlength") - 1));
        settings = " length " + std::to_string(record.integer("vlength"));
    } else if (k == "moving" || k == "movingp") {
        const int length = record.integer("mlength");
        box =
            k == "moving" ? "1x" + text(static_cast<float>(length)) : text(static_cast<float>(length)) + "x1";
        settings = " length " + std::to_string(length) + " invisible " +
                   std::to_string(record.integer("minvis") == 1) + " retrigger " +
                   std::to_string(record.integer("mtriggers") == 1);
    } else if (k != "words") {
        box = std::to_string(area.width) + "x" + std::to_string(area.height);
    }
    std::string out = std::string(typeOf(k)) + " at " + text(position) + " box 0,0 " + box;
    const std::string sprite = RecordShape::spriteName(record);
    if (!sprite.empty()) out += " sprite " + sprite;
    if (k == "button") {
        out += " btime " + std::to_string(record.integer("btime")) + " triggers";
        LevelRecord one = LevelRecord::make("button");
        for (const std::string& trigger : record.values("ptrig")) {
            one.set("ptrig", trigger);
            out += " " + text(one.vector("ptrig"));
        }
    }
    out += settings;
    if (k == "spring") out += " intensity " + text(record.real("sinten"));
    if (k == "belt") out += " intensity " + text(record.real("binten"));
    if (k == "gun") out += " direction " + std::to_string(record.integer("gdir"));
    if (k == "words") out += " words [" + *record.value("Wwords") + "]";
    if (k == "twoway")
        out += " right " + text(record.vector("twrpos")) + " left " + text(record.vector("twlpos"));
    return out;
}

// Every understood record rebuilt from make() through set() and setList().
LevelDocument rebuilt(const LevelDocument& document) {
    LevelDocument copy = document;
    for (LevelRecord& record : copy.records) {
        if (!record.understood) continue;
        LevelRecord fresh = LevelRecord::make(record.keyword);
        for (const LevelField& field : record.fields)
            if (field.tag != "ptrig") fresh.set(field.tag, field.value);
        if (record.keyword == "button") {
            const std::string count = *record.value("btrigs");
            fresh.setList("btrigs", "ptrig", record.values("ptrig"));
            fresh.set("btrigs", count); // as read, even when it is not the list's length
        }
        record = fresh;
    }
    return copy;
}

struct Agreement {
    int loaded = 0;
    int records = 0;
};

// The file, its document's values, the document written from its values and
// the document rebuilt record by record: all four must build the same level.
void expectAgreement(Session& session, const std::string& name, const std::string& bytes, Agreement& count) {
    const Built asRead = load(session, bytes);
    const LevelDocument document = LevelDocument::parse(bytes);
    ASSERT_EQ(document.spawn, asRead.spawn) << name;
    ASSERT_EQ(document.exit, asRead.exit) << name;
    size_t object = 0;
    for (const LevelRecord& record : document.records) {
        if (!record.makesObject()) continue;
        ASSERT_LT(object, asRead.objects.size()) << name << ": more records than objects";
        if (record.understood) {
            EXPECT_EQ(expected(record), asRead.objects[object]) << name << ": record " << object;
            ++count.records;
        } else {
            EXPECT_EQ(asRead.objects[object].rfind(typeOf(record.keyword), 0), 0u)
                << name << ": " << record.note;
        }
        ++object;
    }
    EXPECT_EQ(object, asRead.objects.size()) << name;
    for (const std::string& written : {document.text(LevelDocument::REWRITTEN), rebuilt(document).text()}) {
        const Built again = load(session, written);
        EXPECT_EQ(again.spawn, asRead.spawn) << name;
        EXPECT_EQ(again.exit, asRead.exit) << name;
        EXPECT_EQ(again.objects, asRead.objects) << name;
    }
    ++count.loaded;
}

std::string read(const std::string& path) {
    std::string bytes, reason;
    EXPECT_TRUE(RegularFile::read(path, bytes, reason)) << path << ": " << reason;
    return bytes;
}

TEST(LevelLoaderAgreement, EveryShippedLevel) {
    Session session;
    Agreement count;
    for (const char* level : StartupResources::LEVELS) expectAgreement(session, level, read(level), count);
    EXPECT_EQ(count.loaded, StartupResources::LEVEL_COUNT);
    std::cout << "agreement: " << count.loaded << " shipped levels, " << count.records << " records\n";
}

TEST(LevelLoaderAgreement, EveryFuzzCorpusLevelThatLoads) {
    Session session;
    const std::string folder = std::string(QUILLON_SOURCE_DIR) + "/fuzz/corpus/level";
    std::vector<std::string> inputs;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') inputs.push_back(folder + "/" + entry->d_name);
        closedir(dir);
    }
    Agreement count;
    int total = 0;
    for (const std::string& input : inputs) {
        const std::string bytes = read(input);
        ++total;
        // Only a file whose line 25 is "eol" places anything.
        if (!LevelDocument::parse(bytes).hasBody) continue;
        expectAgreement(session, input, bytes, count);
    }
    EXPECT_GE(count.loaded, 50);
    std::cout << "agreement: " << count.loaded << " of " << total << " fuzz corpus inputs load, "
              << count.records << " understood records\n";
}

// Values at the edges of what the loader reads: no sprite for a direction, a
// zero-length wall, a count of 0, numbers with junk, separators other than a
// blank, a missing y, a malformed record among them.
TEST(LevelLoaderAgreement, EdgeValues) {
    Session session;
    const std::string records[] = {
        "belt\nbinten 0\nbpos 10,10\neob",
        "spike\nsdir 3\nspos 12,10\neos",
        "gun\ngdir 0\ngpos 14,10\neog",
        "horizontal\nhlength 0\nhpos 16,10\neoh",
        "vertical\nvlength 1\nvpos:18,10\neov",
        "button\nbpos 20,10\nbtime -1\nbtrigs 0\neob",
        "words\nWwords \nwpos 22,10\neog",
        "horizontal\nhlength 8O\nhpos 24,10\neoh",
        "button\nbpos 30,10\nbtime fast\nbtrigs 2\nptrig 1,2\nptrig 3\neob",
        "spring\nsinten -1.5x\nspos 40,10\neosp",
        "twoway\ntwpos 50,10\ntwrpos 55,10,3\ntwlpos 45\neotw",
        "moving\nmlength 3\nminvis 2\nmtriggers 1\nmpos=60,5\neom",
        "cube\npos 1,1\neoc",
        "movingp\nmlength 3\nminvis 1\nmtriggers 0\nmpos 62, 7\neom",
    };
    std::string bytes = std::string(24, '\n') + "eol\nspawn 5\nfin:70,18";
    for (const std::string& record : records) bytes += "\n" + record;
    Agreement count;
    expectAgreement(session, "edges", bytes, count);
    EXPECT_EQ(count.records, 13);
}

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t feed; (feed = bytes.find('\n', start)) != std::string::npos; start = feed + 1)
        lines.push_back(bytes.substr(start, feed - start));
    lines.push_back(bytes.substr(start));
    return lines;
}

// Seeded line edits of the shipped levels below their header (a line dropped,
// doubled, swapped with the next or replaced by a keyword, an end token, a
// blank or a bad number): whatever the loader makes of them, the document
// keeps the bytes and describes the level the loader builds.
TEST(LevelLoaderAgreement, SeededLineEditsOfTheShippedLevels) {
    Session session;
    SplitMix64 random(13);
    const char* const replacements[] = {"cube",      "eoc",    "",    "button",     "eob",       "btrigs 3",
                                        "ptrig 1,1", "moving", "eom", "hlength 8O", "spawn 1,1", "eol"};
    Agreement count;
    int edited = 0;
    for (int i = 0; i < 240; ++i) {
        std::vector<std::string> lines =
            linesOf(read(StartupResources::LEVELS[i % StartupResources::LEVEL_COUNT]));
        const int edits = 1 + static_cast<int>(random.below(3));
        for (int e = 0; e < edits && lines.size() > 25; ++e) {
            const size_t at = 24 + random.below(static_cast<uint32_t>(lines.size() - 24));
            switch (random.below(4)) {
            case 0: lines.erase(lines.begin() + static_cast<long>(at)); break;
            case 1: lines.insert(lines.begin() + static_cast<long>(at), lines[at]); break;
            case 2: lines[at] = replacements[random.below(sizeof replacements / sizeof *replacements)]; break;
            default:
                if (at + 1 < lines.size()) std::swap(lines[at], lines[at + 1]);
            }
        }
        std::string bytes;
        for (size_t l = 0; l < lines.size(); ++l) bytes += lines[l] + (l + 1 < lines.size() ? "\n" : "");
        if (random.below(4) == 0) bytes += "\n";
        const std::string name = "edit " + std::to_string(i);
        EXPECT_EQ(LevelDocument::parse(bytes).text(), bytes) << name;
        ++edited;
        if (LevelDocument::parse(bytes).hasBody) expectAgreement(session, name, bytes, count);
    }
    EXPECT_GE(count.loaded, 200);
    std::cout << "agreement: " << count.loaded << " of " << edited << " edited levels load, " << count.records
              << " understood records\n";
}

class MadeRecords : public testing::TestWithParam<const char*> {};

// A new record of each kind, moved off the middle, loads as that kind with
// no word from the loader, and draws exactly its footprint.
TEST_P(MadeRecords, LoadAsTheirKindAndDrawTheirFootprint) {
    Session session;
    LevelDocument document = LevelDocument::empty();
    document.spawn = ql::Vector(2, 2);
    document.exit = ql::Vector(70, 2);
    LevelRecord record = LevelRecord::make(GetParam());
    ASSERT_TRUE(record.understood);
    record.setPosition(ql::Vector(30, 12));
    document.records.push_back(record);
    const Built built = load(session, document.text());
    ASSERT_EQ(built.objects.size(), 1u);
    EXPECT_EQ(built.objects[0], expected(record));
    for (const std::string& message : testsupport::logMessages())
        EXPECT_EQ(message.find("TAG"), std::string::npos) << message;
    for (const std::string& message : testsupport::logMessages())
        EXPECT_EQ(message.find("token"), std::string::npos) << message;

    const CellArea area = RecordShape::of(record);
    const CellArea player = RecordShape::ofSpawn(document.spawn);
    const CellArea exit = RecordShape::ofExit(document.exit);
    int drawn = 0;
    for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 80; ++column) {
            if (player.contains(column, row) || exit.contains(column, row)) continue;
            const bool shown = session.picture().charAt(column, row) != ' ';
            EXPECT_EQ(shown, area.contains(column, row)) << GetParam() << " at " << column << "," << row;
            drawn += shown ? 1 : 0;
        }
    EXPECT_EQ(drawn, area.width * area.height);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MadeRecords,
                         testing::Values("button", "spike", "cube", "horizontal", "vertical", "moving",
                                         "movingp", "spring", "belt", "gun", "words", "twoway"));

} // namespace
