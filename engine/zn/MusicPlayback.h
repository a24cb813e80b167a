#pragma once

namespace zn {

/// A platform's player of one music track, streamed from its file while it plays.
class MusicPlayback {
public:
    virtual ~MusicPlayback() = default;

    /// Starts the track (resuming it if paused), looping or not.
    virtual void play(bool loop) = 0;
    /// Stops the track and rewinds it to its start.
    virtual void stop() = 0;
    /// Pauses the track where it is.
    virtual void pause() = 0;
    /// Whether the track is playing now (not paused or stopped).
    virtual bool isPlaying() const = 0;
    /// Whether the track starts again from the beginning when it ends.
    virtual bool isLooping() const = 0;
};

} // namespace zn
