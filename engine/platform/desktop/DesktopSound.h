#pragma once

#include "platform/SoundPlayback.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <string>

namespace zn {

/// A sound effect decoded whole into an SFML buffer, with the SFML sound that plays it.
class DesktopSound : public SoundPlayback {
public:
    DesktopSound() = default;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;
    /// Lets the player go of the buffer before either is destroyed.
    ~DesktopSound() override;

    /// Decodes a sound file's bytes into the buffer and binds the player to it; false if they cannot be
    /// decoded.
    bool loadFromMemory(const std::string& bytes);
    void play(bool loop) override;
    bool isPlaying() const override;

private:
    sf::Sound m_sound;
    sf::SoundBuffer m_buffer;
};

} // namespace zn
