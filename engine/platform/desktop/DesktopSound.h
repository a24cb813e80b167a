#pragma once

#include "zn/SoundPlayback.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <string>

namespace zn {

class DataFile;

/// A sound effect decoded whole into an SFML buffer, with the SFML sound that plays it.
class DesktopSound : public SoundPlayback {
public:
    DesktopSound() = default;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;
    /// Lets the player go of the buffer before either is destroyed.
    ~DesktopSound() override;

    /// Decodes the open sound file into the buffer and binds the player to it; false if it cannot be
    /// decoded.
    bool load(DataFile& file);
    void play(bool loop) override;
    bool isPlaying() const override;

private:
    sf::Sound m_sound;
    sf::SoundBuffer m_buffer;
};

} // namespace zn
