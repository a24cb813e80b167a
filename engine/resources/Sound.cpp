/*
 * Loads a sound file through the platform and forwards play and isPlaying to the result. With
 * nothing loaded, play does nothing and isPlaying is false.
 */
#include "zn/Sound.h"

#include "platform/Platform.h"
#include "resources/AudioHeader.h"
#include "zn/DataFile.h"
#include "zn/ResourceManager.h"

namespace zn {

Sound::Sound() = default;

Sound::~Sound() = default;

bool Sound::loadFromFile(const std::string& filename, std::string& failure) {
    DataFile file;
    if (file.open(filename, SOUND_FILE_LIMIT, "sound file") != 0) {
        failure = file.failure();
        return false;
    }
    if (checkAudioHeader(file, AudioUse::DECODED_WHOLE, failure) != 0) {
        return false;
    }
    std::unique_ptr<SoundPlayback> playback = platformInUse().loadSound(file);
    if (!playback) {
        // A read error recorded by the file is more precise than the general decoding message, so
        // it is preferred.
        failure = file.failure().empty() ? "the audio library could not decode it" : file.failure();
        return false;
    }
    // A failed load keeps the sound loaded before.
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
