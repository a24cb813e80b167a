#pragma once

#include "platform/PadReader.h"

namespace zn {

/// The gamepads that the browser's Gamepad API shows, as its standard mapping lays them out. Where the
/// browser has no Gamepad API (or no browser runs the program), no pad is ever down.
class BrowserPads : public PadReader {
public:
    PadState read() override;
};

} // namespace zn
