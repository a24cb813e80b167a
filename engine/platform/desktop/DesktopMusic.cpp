/*
 * Forwards playback to one sf::Music, which holds all the state.
 */
#include "platform/desktop/DesktopMusic.h"

namespace zn {

bool DesktopMusic::openFromFile(const std::string& file) {
    return m_music.openFromFile(file);
}

// A paused track resumes where it was; otherwise it starts from the beginning.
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
    // False when paused as well as when stopped.
    return m_music.getStatus() == sf::SoundSource::Playing;
}

bool DesktopMusic::isLooping() const {
    return m_music.getLoop();
}

} // namespace zn
