#pragma once

namespace zn {

// Whether a display server can be reached (on X11: whether $DISPLAY can be opened).
bool displayServerReachable();

} // namespace zn
