/*
 * Holds one playback loaded through the platform in use; a failed load keeps the earlier one, and
 * until a load succeeds, playing does nothing and isPlaying is false.
 */
#include "zn/Sound.h"

#include "platform/Platform.h"

namespace zn {

Sound::Sound() = default;

Sound::~Sound() = default;

bool Sound::loadFromFile(const std::string& filename) {
    std::unique_ptr<SoundPlayback> playback = platformInUse().loadSound(filename);
    if (!playback) {
        return false;
    }
    m_playback = std::move(playback);
    return true;
}

void Sound::play(bool loop) {
    if (m_playback) {
        m_playback->play(loop);
    }
}

bool Sound::isPlaying() const {
    return m_playback && m_playback->isPlaying();
}

} // namespace zn
