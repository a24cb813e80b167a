/*
 * Plays a track through SFML, which pulls its bytes from a stream over the owned file.
 */
#include "platform/desktop/DesktopMusic.h"

#include "zn/DataFile.h"

namespace zn {

// Defined here, where DataFile is complete, as destroying its unique_ptr requires.
DesktopMusic::~DesktopMusic() = default;

bool DesktopMusic::open(std::unique_ptr<DataFile> file) {
    m_file = std::move(file);
    m_stream = std::make_unique<DataFileStream>(*m_file);
    return m_music.openFromStream(*m_stream);
}

void DesktopMusic::play(bool loop) {
    m_music.play();
    m_music.setLoop(loop);
}

void DesktopMusic::stop() {
    m_music.stop();
}

void DesktopMusic::pause() {
    m_music.pause();
}

bool DesktopMusic::isPlaying() const {
    // A paused track counts as not playing.
    return m_music.getStatus() == sf::SoundSource::Playing;
}

bool DesktopMusic::isLooping() const {
    return m_music.getLoop();
}

} // namespace zn
