#pragma once

#include "platform/PadState.h"

namespace zn {

/// Where a platform learns what its gamepads show: the joystick library of the system, or a test's own
/// states.
class PadReader {
public:
    virtual ~PadReader() = default;
    /// What every pad plugged in shows now, taken together.
    virtual PadState read() = 0;
};

} // namespace zn
