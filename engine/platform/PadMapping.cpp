/*
 * Reduces a pad's state to controls, then to keys. Both steps gather into bitsets, so the d-pad
 * and the stick, or several controls sharing a key, merge into one bit.
 */
#include "platform/PadMapping.h"

namespace zn {

namespace {

void pressIf(bool leans, PadControl direction, std::bitset<PAD_CONTROL_COUNT>& controls) {
    if (leans) {
        controls.set(static_cast<std::size_t>(direction));
    }
}

} // namespace

std::bitset<PAD_CONTROL_COUNT> PadMapping::controlsDown(const PadState& state) {
    std::bitset<PAD_CONTROL_COUNT> controls = state.down;
    // The comparisons are strict: a lean of exactly 0.5 counts as nothing. A stick at (0.7, -0.7)
    // sets RIGHT and UP.
    pressIf(state.stickX < -DEAD_ZONE, PadControl::LEFT, controls);
    pressIf(state.stickX > DEAD_ZONE, PadControl::RIGHT, controls);
    pressIf(state.stickY < -DEAD_ZONE, PadControl::UP, controls);
    pressIf(state.stickY > DEAD_ZONE, PadControl::DOWN, controls);
    return controls;
}

std::bitset<POLLED_KEY_COUNT> PadMapping::keysOf(const std::bitset<PAD_CONTROL_COUNT>& controls,
                                                 const PadKeys& keys) {
    std::bitset<POLLED_KEY_COUNT> held;
    for (int index = 0; index < PAD_CONTROL_COUNT; ++index) {
        const Key key = keys.keyFor(static_cast<PadControl>(index));
        const int value = static_cast<int>(key);
        // The range is checked before set(), which throws for a position outside the bitset.
        if (controls.test(static_cast<std::size_t>(index)) && value >= 0 && value < POLLED_KEY_COUNT) {
            held.set(static_cast<std::size_t>(value));
        }
    }
    return held;
}

} // namespace zn
