#include "zn/Sound.h"

namespace zn {

Sound::~Sound() {
    m_sound.resetBuffer();
}

bool Sound::loadFromFile(const std::string& filename) {
    if (!m_buffer.loadFromFile(filename)) {
        return false;
    }
    m_sound.setBuffer(m_buffer);
    return true;
}

void Sound::play(bool loop) {
    m_sound.play();
    m_sound.setLoop(loop);
}

} // namespace zn
