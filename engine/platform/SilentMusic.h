#pragma once

#include "zn/MusicPlayback.h"

namespace zn {

/// A track that is never heard, for a platform without sound; it remembers only whether it was asked to
/// loop.
class SilentMusic : public MusicPlayback {
public:
    void play(bool loop) override { m_looping = loop; }
    void stop() override {}
    void pause() override {}
    bool isPlaying() const override { return false; }
    bool isLooping() const override { return m_looping; }

private:
    bool m_looping = false;
};

} // namespace zn
