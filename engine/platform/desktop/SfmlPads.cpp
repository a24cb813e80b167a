/*
 * Merges the connected joysticks into one PadState, polled afresh at each read. Each pad's
 * buttons, hat and stick are laid over the same state: presses add up, and on each stick axis the
 * reading farthest from the centre wins. Nothing is carried over from one read to the next.
 */
#include "platform/desktop/SfmlPads.h"

#include <SFML/Window/Joystick.hpp>

namespace zn {

namespace {

// An entry's place is its SFML button number, as readPad counts along with the array; reordering
// the entries remaps the buttons.
const PadControl BUTTON_CONTROLS[] = {PadControl::A,
                                      PadControl::B,
                                      PadControl::X,
                                      PadControl::Y,
                                      PadControl::LEFT_SHOULDER,
                                      PadControl::RIGHT_SHOULDER,
                                      PadControl::BACK,
                                      PadControl::START};

// SFML gives axes from -100 to 100; a hat's axis is at one end or the other while pressed.
const float AXIS_RANGE = 100.0f;
const float HAT_PRESSED = 50.0f;

// An axis the pad lacks reads as centred, so a pad without a hat presses no direction.
float axisOf(unsigned int pad, sf::Joystick::Axis axis) {
    return sf::Joystick::hasAxis(pad, axis) ? sf::Joystick::getAxisPosition(pad, axis) : 0.0f;
}

// Several pads plugged in all play: their stick leaning farthest counts.
void leanFarther(float& combined, float lean) {
    // Squares compare the lean whatever its sign: -0.8 replaces 0.5, as 0.64 exceeds 0.25.
    if (lean * lean > combined * combined) {
        combined = lean;
    }
}

void readPad(unsigned int pad, PadState& state) {
    unsigned int button = 0;
    for (PadControl control : BUTTON_CONTROLS) {
        if (sf::Joystick::isButtonPressed(pad, button)) {
            state.press(control);
        }
        ++button;
    }
    const float hatX = axisOf(pad, sf::Joystick::PovX);
    const float hatY = axisOf(pad, sf::Joystick::PovY);
    if (hatX < -HAT_PRESSED) {
        state.press(PadControl::LEFT);
    } else if (hatX > HAT_PRESSED) {
        state.press(PadControl::RIGHT);
    }
    if (hatY < -HAT_PRESSED) {
        state.press(PadControl::UP);
    } else if (hatY > HAT_PRESSED) {
        state.press(PadControl::DOWN);
    }
    leanFarther(state.stickX, axisOf(pad, sf::Joystick::X) / AXIS_RANGE);
    leanFarther(state.stickY, axisOf(pad, sf::Joystick::Y) / AXIS_RANGE);
}

} // namespace

PadState SfmlPads::read() {
    PadState state;
    for (unsigned int pad = 0; pad < sf::Joystick::Count; ++pad) {
        if (sf::Joystick::isConnected(pad)) {
            readPad(pad, state);
        }
    }
    return state;
}

} // namespace zn
