#include "AudioErrorMute.h"

#include <SFML/System/Err.hpp>

namespace ql {

AudioErrorMute::AudioErrorMute(bool mute) {
    if (mute) previous = sf::err().rdbuf(text.rdbuf());
}

AudioErrorMute::~AudioErrorMute() {
    if (previous) sf::err().rdbuf(previous);
}

} // namespace ql
