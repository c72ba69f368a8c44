#ifndef QL_SOUND_ENTRY_H
#define QL_SOUND_ENTRY_H

#include <SFML/Audio.hpp>

#include <string>

namespace ql {

/// One loaded sound. Entries never move, so a pointer to the sound stays
/// valid for the whole run.
struct SoundEntry {
    sf::Sound sound;
    sf::SoundBuffer buffer;
    std::string name;
};

} // namespace ql

#endif
