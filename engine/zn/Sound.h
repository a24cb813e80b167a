#pragma once

#include <memory>
#include <string>

namespace zn {

class SoundPlayback;

/// A sound effect decoded whole into memory, with the player that plays it and the label it is found by.
/// The player is the platform's: the desktop plays through the system's sound device.
class Sound {
public:
    /// No sound loaded yet.
    Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    /// Lets the player go of the sound before either is destroyed.
    ~Sound();

    /// Decodes the file and readies a player for it; false, with `failure` saying why, if the file cannot be
    /// read: it is not a regular file of at most SOUND_FILE_LIMIT bytes (ResourceManager.h), its WAV header
    /// is refused, or the platform cannot decode it.
    bool loadFromFile(const std::string& filename, std::string& failure);
    /// Plays the effect from its beginning (restarting it if it is playing), looping or not. Nothing before
    /// a file is loaded.
    void play(bool loop);
    /// Whether the effect is playing now.
    bool isPlaying() const;
    /// The label the effect is found by.
    const std::string& getLabel() const { return m_label; }
    /// Sets the label the effect is found by.
    void setLabel(const std::string& label) { m_label = label; }

private:
    std::unique_ptr<SoundPlayback> m_playback;
    std::string m_label;
};

} // namespace zn
