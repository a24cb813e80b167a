#pragma once

#include "platform/desktop/DataFileStream.h"
#include "zn/MusicPlayback.h"

#include <SFML/Audio/Music.hpp>

#include <memory>

namespace zn {

class DataFile;

/// A music track streamed by SFML from its open file, which it owns.
class DesktopMusic : public MusicPlayback {
public:
    DesktopMusic() = default;
    ~DesktopMusic() override;

    /// Reads the format of the open file and readies the track; false if SFML cannot play it.
    bool open(std::unique_ptr<DataFile> file);
    void play(bool loop) override;
    void stop() override;
    void pause() override;
    bool isPlaying() const override;
    bool isLooping() const override;

private:
    /// SFML reads the stream on a thread of its own until the track stops, which its destructor does: so
    /// the track is declared after the file and the stream, and destroyed before them.
    std::unique_ptr<DataFile> m_file;
    std::unique_ptr<DataFileStream> m_stream;
    sf::Music m_music;
};

} // namespace zn
