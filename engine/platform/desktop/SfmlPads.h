#pragma once

#include "platform/PadReader.h"

namespace zn {

/// The gamepads that SFML's joystick module sees (Linux's joystick devices), read as the standard mapping
/// lays a pad out: the button numbers are those Linux's drivers give the common pads (A 0, B 1, X 2, Y 3,
/// the shoulders 4 and 5, Back 6, Start 7), the d-pad is the point-of-view hat, the stick the X and Y axes.
class SfmlPads : public PadReader {
public:
    PadState read() override;
};

} // namespace zn
