// The coin game's sounds are made here, not copied from anywhere: a short
// tone sliding from one pitch to another, written as a 16-bit mono WAV file.
// make_sounds.cpp writes them at build time; a test can write its own.
#ifndef COINS_TONE_H
#define COINS_TONE_H

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace coins {

constexpr int SAMPLE_RATE = 22050;

// A square wave from startHz to endHz over milliseconds, fading out so it
// ends without a click. False when the file cannot be written.
inline bool writeTone(const std::string& path, double startHz, double endHz, int milliseconds) {
    const int count = SAMPLE_RATE * milliseconds / 1000;
    std::vector<std::int16_t> samples(static_cast<size_t>(count));
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        phase += (startHz + (endHz - startHz) * progress) / SAMPLE_RATE;
        const double square = std::fmod(phase, 1.0) < 0.5 ? 1.0 : -1.0;
        samples[static_cast<size_t>(i)] = static_cast<std::int16_t>(square * (1.0 - progress) * 6000.0);
    }

    std::ofstream file(path, std::ios::binary);
    // WAV is little-endian throughout; written byte by byte so any host writes the same file.
    auto put = [&file](std::uint32_t value, int bytes) {
        for (int b = 0; b < bytes; ++b) file.put(static_cast<char>((value >> (8 * b)) & 0xFF));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(count) * 2;
    file.write("RIFF", 4);
    put(36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    put(16, 4);              // size of the format chunk
    put(1, 2);               // PCM
    put(1, 2);               // one channel
    put(SAMPLE_RATE, 4);
    put(SAMPLE_RATE * 2, 4); // bytes a second
    put(2, 2);               // bytes a frame
    put(16, 2);              // bits a sample
    file.write("data", 4);
    put(dataBytes, 4);
    for (std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), 2);
    return static_cast<bool>(file);
}

// The two sounds the game plays, written into folder: a rising blip for a
// coin and a falling buzz for being caught.
inline bool writeSounds(const std::string& folder) {
    return writeTone(folder + "/coin.wav", 880.0, 1760.0, 120) &&
           writeTone(folder + "/caught.wav", 440.0, 110.0, 400);
}

} // namespace coins

#endif
