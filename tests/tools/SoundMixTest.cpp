#include "StartupResources.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A committed sound as the game loads it: its samples as fractions of full scale.
struct Sound {
    std::string name;
    std::vector<double> samples;
    unsigned rate = 0;
    double highest = 0.0; // largest sample, at most 1
    double lowest = 0.0;  // smallest sample, at least -1

    double peak() const { return std::max(highest, -lowest); }
    double peakDb() const { return 20.0 * std::log10(peak()); }
};

Sound load(const StartupResources::Entry& entry) {
    Sound sound;
    sound.name = entry.name;
    sf::SoundBuffer buffer;
    EXPECT_TRUE(buffer.loadFromFile(entry.path)) << entry.path;
    sound.rate = buffer.getSampleRate() * buffer.getChannelCount();
    for (std::size_t i = 0; i < buffer.getSampleCount(); ++i) {
        const double v = buffer.getSamples()[i] / 32768.0;
        sound.samples.push_back(v);
        sound.highest = std::max(sound.highest, v);
        sound.lowest = std::min(sound.lowest, v);
    }
    return sound;
}

// Every sound the game plays: the start-up manifest and the jump.
std::vector<Sound> gameSounds() {
    std::vector<Sound> sounds;
    for (const StartupResources::Entry& entry : StartupResources::SOUNDS) sounds.push_back(load(entry));
    sounds.push_back(load(StartupResources::JUMP_SOUND));
    return sounds;
}

const Sound& named(const std::vector<Sound>& sounds, const std::string& name) {
    return *std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.name == name; });
}

TEST(SoundMix, TheDeathIsLoudestNearMinus6AndEverydaySoundsSit6To10DbUnderIt) {
    const std::vector<Sound> sounds = gameSounds();
    const Sound& kill = named(sounds, "kill");
    for (const Sound& sound : sounds) EXPECT_LE(sound.peak(), kill.peak()) << sound.name;
    EXPECT_NEAR(kill.peakDb(), -6.0, 0.5);
    for (const char* everyday : {"jump", "button"}) {
        const double below = kill.peakDb() - named(sounds, everyday).peakDb();
        EXPECT_GE(below, 6.0) << everyday;
        EXPECT_LE(below, 10.0) << everyday;
    }
}

TEST(SoundMix, NoTwoSoundsTogetherReachFullScaleAtAnyAlignment) {
    const std::vector<Sound> sounds = gameSounds();
    // Any two samples can meet at some alignment, so the worst sum is that of
    // the two highest or the two lowest samples.
    for (std::size_t a = 0; a < sounds.size(); ++a)
        for (std::size_t b = a + 1; b < sounds.size(); ++b) {
            const double worst =
                std::max(sounds[a].highest + sounds[b].highest, -(sounds[a].lowest + sounds[b].lowest));
            EXPECT_LT(worst, 1.0) << sounds[a].name << " with " << sounds[b].name;
        }
}

double rmsDb(const std::vector<double>& samples, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) sum += samples[i] * samples[i];
    return 10.0 * std::log10(sum / static_cast<double>(count));
}

// A belt plays "spring" on every frame it carries something, and each play
// starts the sound over (a cube parked on a belt did it for seconds and the
// game buzzed). The mixer starts a play at its next period, so restarts come
// 23 to 46 ms apart: all that is ever heard there is the sound's first 46 ms,
// which must be a quiet hum without clicks. A single throw must still be heard.
TEST(SoundMix, TheSpringRestartedEveryFrameHumsQuietlyAndASingleThrowIsHeard) {
    const std::vector<Sound> sounds = gameSounds();
    const Sound& spring = named(sounds, "spring");
    const Sound& jump = named(sounds, "jump");
    const std::size_t millisecond = spring.rate / 1000;
    const std::size_t restart = 46 * millisecond;
    ASSERT_GT(spring.samples.size(), restart + 20 * millisecond);

    // Looped, the part up to the restart is the whole of what is heard.
    EXPECT_GE(rmsDb(jump.samples, jump.samples.size()) - rmsDb(spring.samples, restart), 20.0);
    // It starts from silence and stays faint up to the latest restart (and
    // a period's margin): a cut there is a step too small to click.
    EXPECT_LT(std::fabs(spring.samples[0]), 0.001);
    for (std::size_t i = 0; i <= restart + 15 * millisecond; ++i)
        ASSERT_LT(std::fabs(spring.samples[i]), spring.peak() / 20) << "sample " << i;
    // Played once, it goes on into a boing about as loud as the jump.
    EXPECT_LE(std::fabs(spring.peakDb() - jump.peakDb()), 6.0);
}

} // namespace
