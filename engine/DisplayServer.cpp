#include "DisplayServer.h"

// Xlib's macros (None, Bool, ...) clash with other headers, so it is included here alone.
#include <X11/Xlib.h>

namespace zn {

bool displayServerReachable() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}

} // namespace zn
