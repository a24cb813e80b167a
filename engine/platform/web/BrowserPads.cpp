/*
 * Merges all connected browser gamepads into one PadState, as if they were a single pad. Each read
 * takes a fresh sample, then adds every pad's buttons and first two axes to the same state.
 */
#include "platform/web/BrowserPads.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace zn {

namespace {

// The standard mapping's button numbers of each control.
struct StandardButton {
    int index;
    PadControl control;
};

// Numbers absent from this table, such as 6, 7, 10 and 11, press nothing.
const StandardButton STANDARD_BUTTONS[] = {{0, PadControl::A},
                                           {1, PadControl::B},
                                           {2, PadControl::X},
                                           {3, PadControl::Y},
                                           {4, PadControl::LEFT_SHOULDER},
                                           {5, PadControl::RIGHT_SHOULDER},
                                           {8, PadControl::BACK},
                                           {9, PadControl::START},
                                           {12, PadControl::UP},
                                           {13, PadControl::DOWN},
                                           {14, PadControl::LEFT},
                                           {15, PadControl::RIGHT}};

// Emscripten's sampling takes navigator for granted, and Node.js has none.
EM_JS(int, zn_browser_has_pads, (),
      { return typeof navigator == 'object' && navigator.getGamepads ? 1 : 0; });

bool browserHasPads() {
    return zn_browser_has_pads() != 0;
}

void leanFarther(float& combined, double lean) {
    // Squares compare the size of the lean without its sign: -0.8 replaces 0.5, as 0.64 exceeds
    // 0.25. Each axis is merged separately, so stickX and stickY may come from different pads.
    if (lean * lean > static_cast<double>(combined) * combined) {
        combined = static_cast<float>(lean);
    }
}

void readPad(const EmscriptenGamepadEvent& pad, PadState& state) {
    for (const StandardButton& button : STANDARD_BUTTONS) {
        if (button.index < pad.numButtons && pad.digitalButton[button.index]) {
            state.press(button.control);
        }
    }
    if (pad.numAxes >= 2) {
        leanFarther(state.stickX, pad.axis[0]);
        leanFarther(state.stickY, pad.axis[1]);
    }
}

} // namespace

PadState BrowserPads::read() {
    PadState state;
    // The order matters: the browser check guards the sampling call, and the count and status
    // calls below read what that sample stored.
    if (!browserHasPads() || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return state;
    }
    const int count = emscripten_get_num_gamepads();
    for (int index = 0; index < count; ++index) {
        EmscriptenGamepadEvent pad;
        // A slot can be empty or its pad unplugged; it is skipped and the others still count.
        if (emscripten_get_gamepad_status(index, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected) {
            readPad(pad, state);
        }
    }
    return state;
}

} // namespace zn
