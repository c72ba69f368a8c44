// The LevelParser's record readers, one per row of the level grammar: each
// builds its object from its record's fields, in the grammar's order.
#include "LevelParser.h"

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

void LevelParser::readButton(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readButton);
    Button* button = new Button;
    button->setPosition(fields.vector());
    button->releaseDelay = fields.integer();
    const int count = fields.integer();
    // Past the end of the file every read is an empty line that logs the same
    // message and, once the list is full, is dropped: the list stops there.
    for (int i = 0; i < count && fields.listGoesOn(i); ++i) button->addTrigger(fields.vector());
    endRecord(stream, button, fields.endToken());
}

void LevelParser::readSpike(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readSpike);
    Spike* spike = new Spike(fields.integer());
    spike->setPosition(fields.vector());
    endRecord(stream, spike, fields.endToken());
}

void LevelParser::readCube(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readCube);
    Cube* cube = new Cube;
    cube->setPosition(fields.vector());
    endRecord(stream, cube, fields.endToken());
}

void LevelParser::readHorizontalWall(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readHorizontalWall);
    HorizontalWall* wall = new HorizontalWall(fields.integer());
    wall->setPosition(fields.vector());
    endRecord(stream, wall, fields.endToken());
}

void LevelParser::readVerticalWall(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readVerticalWall);
    VerticalWall* wall = new VerticalWall(fields.integer());
    wall->setPosition(fields.vector());
    endRecord(stream, wall, fields.endToken());
}

namespace {

// Moving walls and platforms read alike: length, visibility, trigger once, place.
template <class Switched>
Switched* readSwitched(RecordFields& fields) {
    auto* wall = new Switched(fields.integer());
    wall->setInvisible(fields.integer() == 1);
    wall->retrigger = fields.integer() == 1;
    wall->setPosition(fields.vector());
    return wall;
}

} // namespace

void LevelParser::readMovingWall(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readMovingWall);
    MovingWall* wall = readSwitched<MovingWall>(fields);
    endRecord(stream, wall, fields.endToken());
}

void LevelParser::readMovingPlatform(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readMovingPlatform);
    MovingPlatform* platform = readSwitched<MovingPlatform>(fields);
    endRecord(stream, platform, fields.endToken());
}

void LevelParser::readSpring(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readSpring);
    Spring* spring = new Spring(fields.real());
    spring->setPosition(fields.vector());
    endRecord(stream, spring, fields.endToken());
}

void LevelParser::readBelt(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readBelt);
    Belt* belt = new Belt(fields.real());
    belt->setPosition(fields.vector());
    endRecord(stream, belt, fields.endToken());
}

void LevelParser::readGunEnemy(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readGunEnemy);
    GunEnemy* gun = new GunEnemy(fields.integer());
    gun->setPosition(fields.vector());
    endRecord(stream, gun, fields.endToken());
}

void LevelParser::readDisplayWords(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readDisplayWords);
    DisplayWords* words = new DisplayWords(fields.text());
    words->setPosition(fields.vector());
    endRecord(stream, words, fields.endToken());
}

void LevelParser::readTwoWayEnemy(std::istream& stream) {
    RecordFields fields(stream, &LevelParser::readTwoWayEnemy);
    TwoWayEnemy* enemy = new TwoWayEnemy;
    enemy->setPosition(fields.vector());
    enemy->rightLimit = fields.vector();
    enemy->leftLimit = fields.vector();
    endRecord(stream, enemy, fields.endToken());
}
