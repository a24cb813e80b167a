/*
 * Decodes a sound effect whole, then starts it, looped or not, and tells whether it still plays.
 */
#include "platform/desktop/DesktopSound.h"

#include "platform/desktop/DataFileStream.h"

namespace zn {

DesktopSound::~DesktopSound() {
    // m_buffer is declared after m_sound, so it is destroyed first.
    m_sound.resetBuffer();
}

bool DesktopSound::load(DataFile& file) {
    DataFileStream stream(file);
    if (!m_buffer.loadFromStream(stream)) {
        return false;
    }
    m_sound.setBuffer(m_buffer);
    return true;
}

void DesktopSound::play(bool loop) {
    m_sound.play();
    m_sound.setLoop(loop);
}

bool DesktopSound::isPlaying() const {
    return m_sound.getStatus() == sf::SoundSource::Playing;
}

} // namespace zn
