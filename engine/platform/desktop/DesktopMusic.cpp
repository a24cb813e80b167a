#include "platform/desktop/DesktopMusic.h"

#include "resources/DataFile.h"

namespace zn {

bool DesktopMusic::open(std::unique_ptr<DataFile> file) {
    m_stream = std::make_unique<DataFileStream>(std::move(file));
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
    return m_music.getStatus() == sf::SoundSource::Playing;
}

bool DesktopMusic::isLooping() const {
    return m_music.getLoop();
}

} // namespace zn
