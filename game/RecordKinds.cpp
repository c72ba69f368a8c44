// The game's record kinds: one row each, its builder beside it. Each builder
// makes its object from the record's fields in the row's order.
#include "RecordKinds.h"

#include "Belt.h"
#include "Button.h"
#include "Cube.h"
#include "DisplayWords.h"
#include "GunEnemy.h"
#include "HorizontalWall.h"
#include "MovingPlatform.h"
#include "MovingWall.h"
#include "RecordFields.h"
#include "Spike.h"
#include "Spring.h"
#include "TwoWayEnemy.h"
#include "VerticalWall.h"

namespace {

// Short names for the value kinds, so each row's tag list below stays readable.
constexpr LevelTag::Kind INTEGER = LevelTag::INTEGER;
constexpr LevelTag::Kind REAL = LevelTag::REAL;
constexpr LevelTag::Kind TEXT = LevelTag::TEXT;
constexpr LevelTag::Kind VECTOR = LevelTag::VECTOR;

// Where a new record stands until the editor moves it: the middle of the screen.
constexpr const char* MIDDLE = "40,12";

// Reads in the row's tag order: place, release delay, trigger count, then trigger vectors from the
// list tag "ptrig".
ql::Object* buildButton(RecordFields& fields) {
    Button* button = new Button;
    button->setPosition(fields.vector());
    button->releaseDelay = fields.integer();
    // The loop stops at whichever comes first: count triggers read, or listGoesOn saying the list
    // has ended; a count of 0 reads none.
    const int count = fields.integer();
    // Past the end of the file every read is an empty line that logs the same
    // message and, once the list is full, is dropped: the list stops there.
    for (int i = 0; i < count && fields.listGoesOn(i); ++i) button->addTrigger(fields.vector());
    return button;
}

ql::Object* buildSpike(RecordFields& fields) {
    // The direction is the row's first tag and the constructor needs it, so it is read first; the
    // position read next replaces the constructor's default place.
    Spike* spike = new Spike(fields.integer());
    spike->setPosition(fields.vector());
    return spike;
}

// Sprite name for a spike record from its "sdir" value, the same mapping as the Spike constructor;
// any direction other than 0, 1 or 2 gives an empty name.
std::string spikeSprite(const FieldValues& values) {
    const int direction = values.integer("sdir");
    return direction == 0 ? "spike" : direction == 1 ? "spikeleft" : direction == 2 ? "spikeright" : "";
}

ql::Object* buildCube(RecordFields& fields) {
    Cube* cube = new Cube;
    cube->setPosition(fields.vector());
    return cube;
}

// Walls read their length, then their place.
template <class Wall>
ql::Object* buildWall(RecordFields& fields) {
    // Length is the first tag of both wall rows, so it goes to the constructor before the position
    // is read.
    Wall* wall = new Wall(fields.integer());
    wall->setPosition(fields.vector());
    return wall;
}

// Moving walls and platforms read alike: length, visibility, trigger once, place.
template <class Switched>
ql::Object* buildSwitched(RecordFields& fields) {
    auto* wall = new Switched(fields.integer());
    // Each flag is true only when its field is exactly 1, and any other number leaves it false:
    // "mtriggers" 1 makes the wall retrigger, 0 makes it one-shot.
    wall->setInvisible(fields.integer() == 1);
    wall->retrigger = fields.integer() == 1;
    wall->setPosition(fields.vector());
    return wall;
}

ql::Object* buildSpring(RecordFields& fields) {
    // Spring and belt both take a real first: the spring's vertical speed, the belt's intensity.
    Spring* spring = new Spring(fields.real());
    spring->setPosition(fields.vector());
    return spring;
}

ql::Object* buildBelt(RecordFields& fields) {
    Belt* belt = new Belt(fields.real());
    belt->setPosition(fields.vector());
    return belt;
}

// A positive intensity shows "belt"; zero or negative shows "belt2", so the default 0.05 gives
// "belt".
std::string beltSprite(const FieldValues& values) {
    return values.real("binten") > 0.0f ? "belt" : "belt2";
}

ql::Object* buildGun(RecordFields& fields) {
    GunEnemy* gun = new GunEnemy(fields.integer());
    gun->setPosition(fields.vector());
    return gun;
}

std::string gunSprite(const FieldValues& values) {
    const int direction = values.integer("gdir");
    // Only 1 and -1 have pictures; "gdir" 0 or any other value gives an empty name.
    return direction == 1 ? "gunenemyright" : direction == -1 ? "gunenemyleft" : "";
}

ql::Object* buildWords(RecordFields& fields) {
    // The text comes first, matching the row's "Wwords" tag, and goes straight to the constructor.
    DisplayWords* words = new DisplayWords(fields.text());
    words->setPosition(fields.vector());
    return words;
}

// Three vectors in row order: the enemy's place, then its right limit, then its left limit; the
// defaults put the limits five cells either side of the middle.
ql::Object* buildTwoWay(RecordFields& fields) {
    TwoWayEnemy* enemy = new TwoWayEnemy;
    enemy->setPosition(fields.vector());
    enemy->rightLimit = fields.vector();
    enemy->leftLimit = fields.vector();
    return enemy;
}

} // namespace

const std::vector<LevelRecordKind>& RecordKinds::builtIn() {
    // End tokens and tags may be shared: "button" and "belt" both end with
    // "eob" and both read "bpos".
    using Kind = LevelRecordKind;
    // Built once on the first call and kept for the program's life, so the returned reference
    // stays valid. Each row gives the keyword, the tags with their value kinds and default text,
    // the end token and the builder, then chained settings; a builder must read the tags in
    // exactly this order, or RecordFields logs that it is out of step.
    static const std::vector<LevelRecordKind> KINDS = {
        Kind("button",
             {{"bpos", VECTOR, MIDDLE},
              {"btime", INTEGER, "30"},
              {"btrigs", INTEGER, "0"},
              {"ptrig", VECTOR, "", Button::MAX_TRIGGERS}},
             "eob", buildButton)
            .shows("button").adjusts("btime").placedWith('B').is(Kind::TRIGGERS),
        Kind("spike", {{"sdir", INTEGER, "0"}, {"spos", VECTOR, MIDDLE}}, "eos", buildSpike)
            .shows(spikeSprite, "sdir", "direction", "0 up, 1 left, 2 right")
            .placedWith('K')
            .is(Kind::SWITCHED),
        Kind("cube", {{"cpos", VECTOR, MIDDLE}}, "eoc", buildCube)
            .shows("cube").placedWith('C').is(Kind::FALLS),
        Kind("horizontal", {{"hlength", INTEGER, "10"}, {"hpos", VECTOR, MIDDLE}}, "eoh",
             buildWall<HorizontalWall>)
            .reaches(Kind::ROW, "hlength").adjusts("hlength").placedWith('H').called("horizontal wall"),
        Kind("vertical", {{"vlength", INTEGER, "5"}, {"vpos", VECTOR, MIDDLE}}, "eov",
             buildWall<VerticalWall>)
            .reaches(Kind::COLUMN, "vlength").adjusts("vlength").placedWith('V').called("vertical wall"),
        Kind("moving",
             {{"mlength", INTEGER, "4"}, {"minvis", INTEGER, "0"}, {"mtriggers", INTEGER, "1"},
              {"mpos", VECTOR, MIDDLE}},
             "eom", buildSwitched<MovingWall>)
            .reaches(Kind::COLUMN, "mlength").adjusts("mlength").placedWith('M').called("moving wall")
            .is(Kind::SWITCHED).is(Kind::IDLE_UNTIL_SWITCHED),
        Kind("movingp",
             {{"mlength", INTEGER, "6"}, {"minvis", INTEGER, "0"}, {"mtriggers", INTEGER, "1"},
              {"mpos", VECTOR, MIDDLE}},
             "eom", buildSwitched<MovingPlatform>)
            .reaches(Kind::ROW, "mlength").adjusts("mlength").placedWith('P').called("moving platform")
            .is(Kind::SWITCHED).is(Kind::IDLE_UNTIL_SWITCHED),
        Kind("spring", {{"sinten", REAL, "-1.0"}, {"spos", VECTOR, MIDDLE}}, "eosp", buildSpring)
            .shows("spring").adjusts("sinten").placedWith('J').is(Kind::LAUNCHES).is(Kind::MOVES_RIDERS),
        Kind("belt", {{"binten", REAL, "0.05"}, {"bpos", VECTOR, MIDDLE}}, "eob", buildBelt)
            .shows(beltSprite).adjusts("binten").placedWith('T').is(Kind::MOVES_RIDERS),
        Kind("gun", {{"gdir", INTEGER, "1"}, {"gpos", VECTOR, MIDDLE}}, "eog", buildGun)
            .shows(gunSprite).placedWith('G').is(Kind::SHOOTS),
        Kind("words", {{"Wwords", TEXT, "Words"}, {"wpos", VECTOR, MIDDLE}}, "eog", buildWords)
            .reaches(Kind::CENTRED_TEXT, "Wwords").placedWith('W'),
        Kind("twoway", {{"twpos", VECTOR, MIDDLE}, {"twrpos", VECTOR, "45,12"}, {"twlpos", VECTOR, "35,12"}},
             "eotw", buildTwoWay)
            .shows("twowayenemy").placedWith('E').called("two-way enemy").is(Kind::FALLS).is(Kind::PATROLS),
    };
    return KINDS;
}
