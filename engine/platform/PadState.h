#pragma once

#include "zn/PadKeys.h"

#include <bitset>

namespace zn {

/// What the gamepads show at one moment, every pad plugged in taken together: the controls held down
/// (the d-pad's directions among them) and where the left stick leans, from -1 (left, up) to 1 (right, down)
/// on each axis. With no pad plugged in, nothing is down and the stick stands in the middle.
struct PadState {
    std::bitset<PAD_CONTROL_COUNT> down;
    float stickX = 0.0f;
    float stickY = 0.0f;

    /// Holds `control` down.
    void press(PadControl control) { down.set(static_cast<std::size_t>(control)); }
};

} // namespace zn
