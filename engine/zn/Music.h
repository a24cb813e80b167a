#pragma once

#include <memory>
#include <string>

namespace zn {

class MusicPlayback;

/// A music track streamed from its file while it plays, with the label it is found by. The player is the
/// platform's: the desktop plays through the system's sound device.
class Music {
public:
    /// No file opened yet.
    Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    /// Stops the track and closes its file.
    ~Music();

    /// Opens the file and reads its format; false, with `failure` saying why, if it cannot be read: it is not
    /// a regular file of at most MUSIC_FILE_LIMIT bytes (ResourceManager.h), its header is refused, or the
    /// platform cannot play it. The file stays open while the track lives, and is read as it plays.
    bool openFromFile(const std::string& filename, std::string& failure);
    /// Starts the track, looping or not. Nothing before a file is opened, as for the three below.
    void play(bool loop);
    /// Stops the track and rewinds it to its start.
    void stop();
    /// Pauses the track where it is.
    void pause();
    /// Whether the track is playing now (not paused or stopped).
    bool isPlaying() const;
    /// Whether the track starts again from the beginning when it ends.
    bool isLooping() const;
    /// The label the track is found by.
    const std::string& getLabel() const { return m_label; }
    /// Sets the label the track is found by.
    void setLabel(const std::string& label) { m_label = label; }

private:
    std::unique_ptr<MusicPlayback> m_playback;
    std::string m_label;
};

} // namespace zn
