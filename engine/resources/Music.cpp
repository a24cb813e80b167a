/*
 * Forwards music calls to a playback obtained from the platform; until a file has opened, commands
 * do nothing and queries answer false.
 */
#include "zn/Music.h"

#include "platform/Platform.h"

namespace zn {

Music::Music() = default;

Music::~Music() = default;

bool Music::openFromFile(const std::string& filename) {
    std::unique_ptr<MusicPlayback> playback = platformInUse().openMusic(filename);
    if (!playback) {
        return false;
    }
    // Replaced only on success, so a failed open leaves the earlier track in place and usable.
    m_playback = std::move(playback);
    return true;
}

void Music::play(bool loop) {
    if (m_playback) {
        m_playback->play(loop);
    }
}

void Music::stop() {
    if (m_playback) {
        m_playback->stop();
    }
}

void Music::pause() {
    if (m_playback) {
        m_playback->pause();
    }
}

bool Music::isPlaying() const {
    return m_playback && m_playback->isPlaying();
}

bool Music::isLooping() const {
    return m_playback && m_playback->isLooping();
}

} // namespace zn
