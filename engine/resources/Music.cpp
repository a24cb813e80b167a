#include "zn/Music.h"

namespace zn {

bool Music::openFromFile(const std::string& filename) {
    return m_music.openFromFile(filename);
}

void Music::play(bool loop) {
    m_music.play();
    m_music.setLoop(loop);
}

void Music::stop() {
    m_music.stop();
}

void Music::pause() {
    m_music.pause();
}

} // namespace zn
