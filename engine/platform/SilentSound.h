#pragma once

#include "zn/SoundPlayback.h"

namespace zn {

/// A sound that is never heard, for a platform without sound: it plays for no time at all.
class SilentSound : public SoundPlayback {
public:
    void play(bool) override {}
    bool isPlaying() const override { return false; }
};

} // namespace zn
