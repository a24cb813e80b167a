/*
 * Opens a music file for streaming and passes playback calls on to the object the platform gives
 * back. Until an open succeeds there is no playback: play, stop and pause do nothing, and both
 * queries answer false.
 */
#include "zn/Music.h"

#include "platform/Platform.h"
#include "resources/AudioHeader.h"
#include "zn/DataFile.h"
#include "zn/ResourceManager.h"

namespace zn {

Music::Music() = default;

Music::~Music() = default;

bool Music::openFromFile(const std::string& filename, std::string& failure) {
    Platform& platform = platformInUse();
    const std::string path = platform.musicFileFor(filename);
    // Where the platform plays another file in this one's place, the reason names the file it read.
    const std::string whose = path == filename ? std::string() : path + ": ";
    // On the heap because openMusic takes ownership of it; an earlier return destroys it here.
    auto file = std::make_unique<DataFile>();
    if (file->open(path, MUSIC_FILE_LIMIT, "music file") != 0) {
        failure = whose + file->failure();
        return false;
    }
    if (checkAudioHeader(*file, AudioUse::STREAMED, failure) != 0) {
        failure = whose + failure;
        return false;
    }
    std::unique_ptr<MusicPlayback> playback = platform.openMusic(std::move(file));
    if (!playback) {
        failure = whose + "the audio library could not open it";
        return false;
    }
    // Replaced only once every step has succeeded, so a failed open leaves the earlier music in
    // place.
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
