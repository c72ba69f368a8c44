/*
 * Exercises the sound and sprite tables of the shared resource manager singleton: loading by file
 * and name, lookup by exact name, the capacity limits and the play observer. Each test calls
 * testsupport::startHeadless first and then expects empty tables, so the counts below start from
 * zero. Sounds come from a small PCM WAV that writeWav builds on disk. Sprites come from text
 * files laid out as frames, width, height and color tag lines, then rows closed by end.
 */
#include "ResourceManager.h"
#include "Sprite.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

namespace {

// A tiny mono 16-bit WAV of a few samples, written by the test itself.
std::string writeWav(const std::string& name, int samples = 64) {
    std::ofstream file(name, std::ios::binary);
    auto put32 = [&](uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t dataSize = static_cast<uint32_t>(samples) * 2;
    file.write("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes of WAVE, 24 of fmt chunk and 8 of
    // data header, so 36 + dataSize; for 64 samples that is 36 + 128 = 164.
    put32(36 + dataSize);
    file.write("WAVEfmt ", 8);
    // A 16-byte fmt chunk follows: PCM format 1, one channel, 44100 Hz, a byte rate of 44100 * 2
    // and a block align of 2 for 16-bit mono.
    put32(16);
    put16(1);
    put16(1);
    put32(44100);
    put32(44100 * 2);
    put16(2);
    put16(16);
    file.write("data", 4);
    put32(dataSize);
    // Sample values step 0, 1000, ... 7000 and repeat every eight samples.
    for (int i = 0; i < samples; ++i) put16(static_cast<uint16_t>((i % 8) * 1000));
    return name;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::startHeadless(); }
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
};

// A duplicate name takes a second slot, yet lookup keeps returning the same entry; names match
// case-sensitively.
TEST_F(SoundTest, ASecondLoadUnderTheSameNameIsStoredButNeverFound) {
    const std::string wav = writeWav("a.wav");
    ASSERT_EQ(resources.loadSound(wav, "kill"), 0);
    ASSERT_EQ(resources.loadSound(wav, "kill"), 0);
    EXPECT_EQ(resources.getSoundCount(), 2);
    sf::Sound* first = resources.getSound("kill");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(resources.getSound("kill"), first);
    EXPECT_EQ(resources.getSound("Kill"), nullptr);
}

TEST_F(SoundTest, TheTableHoldsOneHundredAndTwentyEightSounds) {
    const std::string wav = writeWav("a.wav");
    for (int i = 0; i < ql::MAX_SOUNDS; ++i) ASSERT_EQ(resources.loadSound(wav, "s" + std::to_string(i)), 0);
    // Once MAX_SOUNDS slots are full, the next load returns -1 without adding an entry.
    EXPECT_EQ(resources.loadSound(wav, "one-too-many"), -1);
    EXPECT_EQ(resources.getSoundCount(), ql::MAX_SOUNDS);
    EXPECT_EQ(resources.getSound("one-too-many"), nullptr);
}

TEST_F(SoundTest, TheSpriteTableHoldsOneThousandSpritesAndRefusesTheNextSilently) {
    // A one-frame, one-by-one sprite; the same file is loaded under every name.
    testsupport::writeFile("dot.txt", "frames 1\nwidth 1\nheight 1\ncolor red\na\nend\n");
    for (int i = 0; i < ql::MAX_SPRITES; ++i)
        ASSERT_EQ(resources.loadSprite("dot.txt", "d" + std::to_string(i)), 0);
    EXPECT_EQ(resources.loadSprite("dot.txt", "one-too-many"), -1);
    EXPECT_EQ(resources.getSpriteCount(), ql::MAX_SPRITES);
    EXPECT_EQ(resources.getSprite("one-too-many"), nullptr);
    EXPECT_NE(resources.getSprite("d999"), nullptr);
    // Refusing a sprite past MAX_SPRITES writes no log line.
    EXPECT_TRUE(testsupport::logMessages().empty());
}

TEST_F(SoundTest, AFailedLoadLeavesItsSlotToTheNextAndLogsNothing) {
    testsupport::writeFile("broken.wav", "not a sound at all");
    // A file that is not audio and a file that does not exist both return -1, take no slot and log
    // nothing.
    EXPECT_EQ(resources.loadSound("broken.wav", "broken"), -1);
    EXPECT_EQ(resources.loadSound("missing.wav", "missing"), -1);
    EXPECT_EQ(resources.getSoundCount(), 0);
    ASSERT_EQ(resources.loadSound(writeWav("good.wav"), "good"), 0);
    EXPECT_EQ(resources.getSoundCount(), 1);
    EXPECT_NE(resources.getSound("good"), nullptr);
    EXPECT_EQ(resources.getSound("broken"), nullptr);
    EXPECT_TRUE(testsupport::logMessages().empty());
}

TEST_F(SoundTest, SpritesAndSoundsHaveSeparateNames) {
    testsupport::writeFile("spring.txt", "frames 1\nwidth 1\nheight 1\ncolor green\nz\nend\n");
    ASSERT_EQ(resources.loadSprite("spring.txt", "spring"), 0);
    ASSERT_EQ(resources.loadSound(writeWav("spring.wav"), "spring"), 0);
    ASSERT_NE(resources.getSprite("spring"), nullptr);
    EXPECT_EQ(resources.getSprite("spring")->getColor(), ql::GREEN);
    EXPECT_NE(resources.getSound("spring"), nullptr);
    EXPECT_EQ(resources.getSprite("Spring"), nullptr);
}

TEST_F(SoundTest, PlayingTellsTheObserverOnlyForLoadedSounds) {
    ASSERT_EQ(resources.loadSound(writeWav("fire.wav"), "fire"), 0);
    std::vector<std::string> played;
    // The lambda captures the local vector by reference, so the observer is cleared before the
    // test ends; the manager is a singleton and would otherwise keep a callback into a dead
    // vector.
    resources.setSoundObserver([&](const std::string& name) { played.push_back(name); });
    resources.playSound("fire");
    resources.playSound("jump");
    resources.setSoundObserver(nullptr);
    EXPECT_EQ(played, std::vector<std::string>{"fire"});
    // Playing does not switch the sound to looping.
    EXPECT_FALSE(resources.getSound("fire")->getLoop());
}

TEST_F(SoundTest, SpritesAreFoundInLoadOrderFirstNameWins) {
    testsupport::writeFile("one.txt", "frames 1\nwidth 1\nheight 1\ncolor red\na\nend\n");
    testsupport::writeFile("two.txt", "frames 1\nwidth 1\nheight 1\ncolor blue\nb\nend\n");
    // Both loads store a sprite; lookup by the shared name returns the red one loaded first.
    resources.loadSprite("one.txt", "same");
    resources.loadSprite("two.txt", "same");
    EXPECT_EQ(resources.getSpriteCount(), 2);
    EXPECT_EQ(resources.getSprite("same")->getColor(), ql::RED);
}

} // namespace
