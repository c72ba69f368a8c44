#ifndef QL_AUDIO_ERROR_MUTE_H
#define QL_AUDIO_ERROR_MUTE_H

#include <sstream>
#include <streambuf>

namespace ql {

/// While it lives (and only when asked to), what SFML writes to its error
/// stream goes into a string instead of standard error. Without a sound device
/// every audio call fails with a six-line report; the log says it once.
class AudioErrorMute {
public:
    explicit AudioErrorMute(bool mute);
    ~AudioErrorMute();
    AudioErrorMute(const AudioErrorMute&) = delete;
    AudioErrorMute& operator=(const AudioErrorMute&) = delete;

    /// What SFML wrote while muted.
    std::string captured() const { return text.str(); }

private:
    std::ostringstream text;
    std::streambuf* previous = nullptr;
};

} // namespace ql

#endif
