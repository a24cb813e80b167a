#pragma once

#include "Attack.h"

// Sparkit's ring: stands for 45 steps where it was made, even if the creature walks away. Its object type
// is "PulseRing".
class PulseRing : public Attack {
public:
    // A ring at the position, playing the "pulsering" sound.
    explicit PulseRing(const zn::Vector& position);
};
