#pragma once

#include <SFML/Audio/Music.hpp>

#include <string>

namespace zn {

/// A music track streamed from its file while it plays, with the label it is found by.
class Music {
public:
    /// No file opened yet.
    Music() = default;
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    /// Opens the file and reads its format; false if it cannot be read.
    bool openFromFile(const std::string& filename);
    /// Starts the track, looping or not.
    void play(bool loop);
    /// Stops the track and rewinds it to its start.
    void stop();
    /// Pauses the track where it is.
    void pause();
    /// Whether the track is playing now (not paused or stopped).
    bool isPlaying() const { return m_music.getStatus() == sf::SoundSource::Playing; }
    /// Whether the track starts again from the beginning when it ends.
    bool isLooping() const { return m_music.getLoop(); }
    /// The label the track is found by.
    const std::string& getLabel() const { return m_label; }
    /// Sets the label the track is found by.
    void setLabel(const std::string& label) { m_label = label; }

private:
    sf::Music m_music;
    std::string m_label;
};

} // namespace zn
