#include "platform/desktop/DesktopSound.h"

namespace zn {

DesktopSound::~DesktopSound() {
    m_sound.resetBuffer();
}

bool DesktopSound::loadFromMemory(const std::string& bytes) {
    if (!m_buffer.loadFromMemory(bytes.data(), bytes.size())) {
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
