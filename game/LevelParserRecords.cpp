// The LevelParser's record readers, one per level-file keyword.
#include "LevelParser.h"

#include "Belt.h"
#include "Button.h"
#include "Cube.h"
#include "DisplayWords.h"
#include "GunEnemy.h"
#include "HorizontalWall.h"
#include "MovingPlatform.h"
#include "MovingWall.h"
#include "ResourceManager.h"
#include "Spike.h"
#include "Spring.h"
#include "TagReaders.h"
#include "TwoWayEnemy.h"
#include "VerticalWall.h"

namespace {

int readInt(std::istream& stream, const char* tag) {
    return ql::ResourceManager::readIntTag(stream, tag);
}

} // namespace

void LevelParser::readButton(std::istream& stream) {
    Button* button = new Button;
    button->setPosition(readVectorTag(stream, "bpos"));
    button->releaseDelay = readInt(stream, "btime");
    const int count = readInt(stream, "btrigs");
    for (int i = 0; i < count; ++i) {
        // Past the end of the file every read is an empty line that logs the
        // same message and, once the list is full, is dropped: stop there.
        if (!stream.good() && static_cast<int>(button->triggers.size()) >= Button::MAX_TRIGGERS) break;
        button->addTrigger(readVectorTag(stream, "ptrig"));
    }
    endRecord(stream, button, "eob");
}

void LevelParser::readSpike(std::istream& stream) {
    Spike* spike = new Spike(readInt(stream, "sdir"));
    spike->setPosition(readVectorTag(stream, "spos"));
    endRecord(stream, spike, "eos");
}

void LevelParser::readCube(std::istream& stream) {
    Cube* cube = new Cube;
    cube->setPosition(readVectorTag(stream, "cpos"));
    endRecord(stream, cube, "eoc");
}

void LevelParser::readHorizontalWall(std::istream& stream) {
    HorizontalWall* wall = new HorizontalWall(readInt(stream, "hlength"));
    wall->setPosition(readVectorTag(stream, "hpos"));
    endRecord(stream, wall, "eoh");
}

void LevelParser::readVerticalWall(std::istream& stream) {
    VerticalWall* wall = new VerticalWall(readInt(stream, "vlength"));
    wall->setPosition(readVectorTag(stream, "vpos"));
    endRecord(stream, wall, "eov");
}

void LevelParser::readMovingWall(std::istream& stream) {
    MovingWall* wall = new MovingWall(readInt(stream, "mlength"));
    wall->setInvisible(readInt(stream, "minvis") == 1);
    wall->retrigger = readInt(stream, "mtriggers") == 1;
    wall->setPosition(readVectorTag(stream, "mpos"));
    endRecord(stream, wall, "eom");
}

void LevelParser::readMovingPlatform(std::istream& stream) {
    MovingPlatform* platform = new MovingPlatform(readInt(stream, "mlength"));
    platform->setInvisible(readInt(stream, "minvis") == 1);
    platform->retrigger = readInt(stream, "mtriggers") == 1;
    platform->setPosition(readVectorTag(stream, "mpos"));
    endRecord(stream, platform, "eom");
}

void LevelParser::readSpring(std::istream& stream) {
    Spring* spring = new Spring(readRealTag(stream, "sinten"));
    spring->setPosition(readVectorTag(stream, "spos"));
    endRecord(stream, spring, "eosp");
}

void LevelParser::readBelt(std::istream& stream) {
    Belt* belt = new Belt(readRealTag(stream, "binten"));
    belt->setPosition(readVectorTag(stream, "bpos"));
    endRecord(stream, belt, "eob");
}

void LevelParser::readGunEnemy(std::istream& stream) {
    GunEnemy* gun = new GunEnemy(readInt(stream, "gdir"));
    gun->setPosition(readVectorTag(stream, "gpos"));
    endRecord(stream, gun, "eog");
}

void LevelParser::readDisplayWords(std::istream& stream) {
    DisplayWords* words = new DisplayWords(ql::ResourceManager::readStringTag(stream, "Wwords"));
    words->setPosition(readVectorTag(stream, "wpos"));
    endRecord(stream, words, "eog");
}

void LevelParser::readTwoWayEnemy(std::istream& stream) {
    TwoWayEnemy* enemy = new TwoWayEnemy;
    enemy->setPosition(readVectorTag(stream, "twpos"));
    enemy->rightLimit = readVectorTag(stream, "twrpos");
    enemy->leftLimit = readVectorTag(stream, "twlpos");
    endRecord(stream, enemy, "eotw");
}
