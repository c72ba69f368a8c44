#ifndef QL_AUDIO_ERROR_MUTE_H
#define QL_AUDIO_ERROR_MUTE_H

#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

namespace ql {

/// While it lives (and only when asked to), what SFML writes to its error
/// stream goes into a string instead of standard error. Without a sound device
/// every audio call fails with a six-line report; the log says it once.
///
/// Opening the device is noisier: the libraries under SFML (OpenAL, ALSA)
/// write dozens of lines straight to the process's standard error while they
/// look for one. With ALL_OUTPUT that descriptor is held back too, and what
/// was written to it joins captured().
class AudioErrorMute {
public:
    enum Reach { SFML_STREAM, ALL_OUTPUT };

    explicit AudioErrorMute(bool mute, Reach reach = SFML_STREAM);
    ~AudioErrorMute();
    AudioErrorMute(const AudioErrorMute&) = delete;
    AudioErrorMute& operator=(const AudioErrorMute&) = delete;

    /// What was held back so far (the standard error part once restored).
    std::string captured() const { return (text ? text->str() : std::string()) + descriptorText; }
    /// Gives standard error back now, before the end of the scope.
    void restoreDescriptor();

private:
    /// Made only when muting: a stream costs a locale set-up, and every
    /// sound played makes one of these.
    std::optional<std::ostringstream> text;
    std::streambuf* previous = nullptr;
    int savedDescriptor = -1;
    int captureDescriptor = -1;
    std::string descriptorText;
};

} // namespace ql

#endif
