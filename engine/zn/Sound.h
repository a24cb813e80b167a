#pragma once

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <string>

namespace zn {

/// A sound effect decoded whole into memory, with the player that plays it and the label it is found by.
class Sound {
public:
    /// No sound loaded yet.
    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    /// Lets the player go of the buffer before either is destroyed.
    ~Sound();

    /// Decodes the file into the buffer and binds the player to it; false if the file cannot be read.
    bool loadFromFile(const std::string& filename);
    /// Plays the effect from its beginning (restarting it if it is playing), looping or not.
    void play(bool loop);
    /// Whether the effect is playing now.
    bool isPlaying() const { return m_sound.getStatus() == sf::SoundSource::Playing; }
    /// The label the effect is found by.
    const std::string& getLabel() const { return m_label; }
    /// Sets the label the effect is found by.
    void setLabel(const std::string& label) { m_label = label; }

private:
    sf::Sound m_sound;
    sf::SoundBuffer m_buffer;
    std::string m_label;
};

} // namespace zn
