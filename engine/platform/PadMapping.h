#pragma once

#include "platform/PadState.h"
#include "zn/Key.h"
#include "zn/PadKeys.h"

#include <bitset>

namespace zn {

/// The keys a gamepad holds down: those of its controls that are down, the left stick counting as the
/// directions it leans to beyond its dead zone, so that it moves in the same eight directions as the d-pad.
class PadMapping {
public:
    /// How far the stick leans along an axis before it counts as that direction: a worn stick rests off
    /// its middle, and a diagonal leans about 0.7 along both.
    static constexpr float DEAD_ZONE = 0.5f;

    /// The controls down in `state`, the stick's directions among them.
    static std::bitset<PAD_CONTROL_COUNT> controlsDown(const PadState& state);
    /// The keys that the controls in `controls` stand for by `keys`, by key value.
    static std::bitset<POLLED_KEY_COUNT> keysOf(const std::bitset<PAD_CONTROL_COUNT>& controls,
                                                const PadKeys& keys);
};

} // namespace zn
