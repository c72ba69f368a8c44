#ifndef QL_SOUND_ENTRY_H
#define QL_SOUND_ENTRY_H

#include <SFML/Audio.hpp>

#include <memory>
#include <string>

namespace ql {

/// One slot of the sound table. Its OpenAL objects are made when a sound is
/// first loaded into the slot, not with the table: a machine without a sound
/// device then meets a handful of them, not 256. Slots never move and keep
/// their objects, so a pointer to the sound stays valid for the whole run.
struct SoundEntry {
    /// The decoded sound; null until a load first uses the slot.
    std::unique_ptr<sf::SoundBuffer> buffer;
    /// Plays buffer; null until a load first uses the slot. Owned by the slot: callers keep plain pointers.
    std::unique_ptr<sf::Sound> sound;
    /// The name it was loaded under; empty while the slot is free.
    std::string name;
};

} // namespace ql

#endif
