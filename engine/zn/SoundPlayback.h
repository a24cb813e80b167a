#pragma once

namespace zn {

/// A platform's player of one sound effect, decoded whole into memory when it was made.
class SoundPlayback {
public:
    virtual ~SoundPlayback() = default;

    /// Plays the effect from its beginning (restarting it if it is playing), looping or not.
    virtual void play(bool loop) = 0;
    /// Whether the effect is playing now.
    virtual bool isPlaying() const = 0;
};

} // namespace zn
