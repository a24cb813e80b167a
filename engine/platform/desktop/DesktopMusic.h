#pragma once

#include "platform/MusicPlayback.h"

#include <SFML/Audio/Music.hpp>

#include <string>

namespace zn {

/// A music track streamed from its file by SFML.
class DesktopMusic : public MusicPlayback {
public:
    DesktopMusic() = default;

    /// Opens the file and reads its format; false if it cannot be read.
    bool openFromFile(const std::string& file);
    void play(bool loop) override;
    void stop() override;
    void pause() override;
    bool isPlaying() const override;
    bool isLooping() const override;

private:
    sf::Music m_music;
};

} // namespace zn
