// make-sounds: synthesises the game's sound effects as WAV files.
//
// Usage: make-sounds <output directory>
// Writes six files (16-bit PCM, mono, 44.1 kHz) into the directory, which
// must exist. The output is the same on every run: the only noise source is a
// fixed-seed xorshift generator. Exit status 0 on success, 1 on any failure.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const int SAMPLE_RATE = 44100;
const double PI = 3.14159265358979323846;

using Samples = std::vector<double>;

// Fixed-seed 32-bit xorshift: noise that is identical on every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed) {}
    // Returns a value in [-1, 1].
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483647.5 - 1.0;
    }

private:
    uint32_t state;
};

int sampleCount(double seconds) {
    return static_cast<int>(seconds * SAMPLE_RATE);
}

// Sum of the first odd harmonics at falling strength: a soft, band-limited square.
double softSquare(double phase, int harmonics) {
    double sum = 0.0;
    for (int k = 0; k < harmonics; ++k) {
        int n = 2 * k + 1;
        sum += std::sin(phase * n) / n;
    }
    return sum;
}

// Raised-cosine fade in over attackSeconds and fade out over releaseSeconds,
// so every sound starts and ends at zero without a click.
void applyFades(Samples& s, double attackSeconds, double releaseSeconds) {
    int n = static_cast<int>(s.size());
    int a = sampleCount(attackSeconds);
    int r = sampleCount(releaseSeconds);
    for (int i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < a) {
            g *= 0.5 - 0.5 * std::cos(PI * i / a);
        }
        int fromEnd = n - 1 - i;
        if (fromEnd < r) {
            g *= 0.5 - 0.5 * std::cos(PI * fromEnd / r);
        }
        s[i] *= g;
    }
}

// Scales the sound so that its largest sample sits at peakDbfs.
void setPeak(Samples& s, double peakDbfs) {
    double peak = 0.0;
    for (double v : s) {
        peak = std::fmax(peak, std::fabs(v));
    }
    if (peak <= 0.0) {
        return;
    }
    double gain = std::pow(10.0, peakDbfs / 20.0) / peak;
    for (double& v : s) {
        v *= gain;
    }
}

void putLE(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
    }
}

// Writes a canonical 44-byte-header PCM WAV file. Returns 0, or -1 on failure.
int writeWav(const std::string& path, const Samples& s) {
    uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    const char* riff = "RIFF";
    out.insert(out.end(), riff, riff + 4);
    putLE(out, 36 + dataBytes, 4);
    const char* wavefmt = "WAVEfmt ";
    out.insert(out.end(), wavefmt, wavefmt + 8);
    putLE(out, 16, 4); // fmt chunk size
    putLE(out, 1, 2);  // PCM
    putLE(out, 1, 2);  // mono
    putLE(out, SAMPLE_RATE, 4);
    putLE(out, SAMPLE_RATE * 2, 4); // bytes per second
    putLE(out, 2, 2);               // block align
    putLE(out, 16, 2);              // bits per sample
    const char* data = "data";
    out.insert(out.end(), data, data + 4);
    putLE(out, dataBytes, 4);
    for (double v : s) {
        long q = std::lround(std::fmax(-1.0, std::fmin(1.0, v)) * 32767.0);
        putLE(out, static_cast<uint32_t>(static_cast<int16_t>(q)) & 0xffff, 2);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "make-sounds: cannot write %s\n", path.c_str());
        return -1;
    }
    size_t written = std::fwrite(out.data(), 1, out.size(), f);
    int closed = std::fclose(f);
    if (written != out.size() || closed != 0) {
        std::fprintf(stderr, "make-sounds: short write to %s\n", path.c_str());
        return -1;
    }
    return 0;
}

// Gun shot: a breath of noise on the trigger over a square-ish sweep from
// 1.9 kHz down to 180 Hz. Guns fire every two seconds, so it stays short.
Samples laser() {
    Samples s(sampleCount(0.22));
    Noise noise(0x4176u);
    double phase = 0.0;
    double lowpassed = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double f = 180.0 + 1720.0 * std::exp(-t * 22.0);
        phase += 2.0 * PI * f / SAMPLE_RATE;
        lowpassed += 0.3 * (noise.next() - lowpassed); // one-pole low-pass, about 2.5 kHz
        s[i] = softSquare(phase, 3) * std::exp(-t * 12.0) + 0.8 * lowpassed * std::exp(-t * 70.0);
    }
    applyFades(s, 0.002, 0.04);
    return s;
}

// Button tick: a short wooden tick, two inharmonic partials that die in 40 ms.
Samples tick() {
    Samples s(sampleCount(0.05));
    Noise noise(0x2681u);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double body = std::sin(2.0 * PI * 1850.0 * t) + 0.5 * std::sin(2.0 * PI * 2960.0 * t);
        s[i] = body * std::exp(-t * 110.0) + 0.25 * noise.next() * std::exp(-t * 500.0);
    }
    applyFades(s, 0.0006, 0.01);
    return s;
}

// Thud: a low sine dropping from 110 to 45 Hz under a short low-passed noise knock.
Samples thud() {
    Samples s(sampleCount(0.32));
    Noise noise(0x7055u);
    double phase = 0.0;
    double lowpassed = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double f = 45.0 + 65.0 * std::exp(-t * 25.0);
        phase += 2.0 * PI * f / SAMPLE_RATE;
        lowpassed += 0.05 * (noise.next() - lowpassed); // one-pole low-pass, about 350 Hz
        s[i] = std::sin(phase) * std::exp(-t * 11.0) + 2.5 * lowpassed * std::exp(-t * 60.0);
    }
    applyFades(s, 0.004, 0.06);
    return s;
}

// Spring: a faint purr, then a round "boing" rising from 520 to 780 Hz. A
// belt plays it on every frame it carries something, each play starting it
// over; the mixer starts a play at its next period (about 23 ms), so the
// restarts come 23 to 46 ms apart. All of that is the purr, a quiet hum with
// no step at a restart worth hearing; a single throw plays on into the boing,
// about as loud as the jump, two frames after the touch.
const double SPRING_PURR = 0.066;

Samples boing() {
    Samples s(sampleCount(SPRING_PURR + 0.16));
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double gain;
        double f;
        if (t < SPRING_PURR) {
            // Up from silence over 5 ms, then level.
            gain = 0.03 * (t < 0.005 ? 0.5 - 0.5 * std::cos(PI * t / 0.005) : 1.0);
            f = 520.0;
        } else {
            double body = t - SPRING_PURR;
            // From the purr up over 8 ms, then dying away.
            double rise = body < 0.008 ? 0.5 - 0.5 * std::cos(PI * body / 0.008) : 1.0;
            gain = 0.03 * (1.0 - rise) + rise * std::exp(-body * 22.0);
            f = 780.0 - 260.0 * std::exp(-body * 60.0);
        }
        phase += 2.0 * PI * f / SAMPLE_RATE;
        s[i] = (std::sin(phase) + 0.2 * std::sin(2.0 * phase)) * gain;
    }
    applyFades(s, 0.0, 0.05);
    return s;
}

// Death: a tone falling from 660 to 90 Hz with a slowing tremolo.
Samples fall() {
    Samples s(sampleCount(0.85));
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double f = 90.0 + 570.0 * std::exp(-t * 3.2);
        phase += 2.0 * PI * f / SAMPLE_RATE;
        double tremolo = 0.75 + 0.25 * std::sin(2.0 * PI * (14.0 - 8.0 * t) * t);
        s[i] = softSquare(phase, 4) * tremolo * (1.0 - 0.6 * t);
    }
    applyFades(s, 0.006, 0.2);
    return s;
}

// Jump: a short round blip rising from 330 to 880 Hz.
Samples blip() {
    Samples s(sampleCount(0.14));
    double phase = 0.0;
    double length = static_cast<double>(s.size()) / SAMPLE_RATE;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double f = 330.0 * std::pow(880.0 / 330.0, t / length);
        phase += 2.0 * PI * f / SAMPLE_RATE;
        s[i] = (std::sin(phase) + 0.25 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase)) *
               std::exp(-t * 9.0);
    }
    applyFades(s, 0.004, 0.05);
    return s;
}

struct SoundFile {
    const char* name;
    Samples (*make)();
    double peakDbfs; // where the sound's largest sample sits
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds <output directory>\n");
        return 1;
    }
    // The mix: the rare death is the loudest at -6 dBFS; the shot a little
    // under it; the everyday jump and button tick 7 to 8 dB under the death;
    // the spring's boing just under the jump (its purr, all a belt plays, far
    // under everything). No two peaks add up to full scale, so two sounds at
    // once never clip.
    const SoundFile files[] = {
        {"417601__orvalund__laser-gun-shot.wav", laser, -10.0},
        {"268108__kestrimo__button-tick.wav", tick, -13.0},
        {"Push.wav", thud, -11.0},
        {"Spring.wav", boing, -15.0},
        {"Kill.wav", fall, -6.0},
        {"350898__wend-larro__jump-c-08.wav", blip, -14.0},
    };
    std::string dir = argv[1];
    int status = 0;
    for (const SoundFile& file : files) {
        Samples s = file.make();
        setPeak(s, file.peakDbfs);
        if (writeWav(dir + "/" + file.name, s) != 0) {
            status = 1;
        }
    }
    return status;
}
