#include "platform/desktop/DisplayConnection.h"

// Xlib's macros (None, Bool, ...) clash with other headers, so it is included here alone.
#include <X11/Xlib.h>

namespace zn {

DisplayConnection::DisplayConnection() : m_display(XOpenDisplay(nullptr)) {}

DisplayConnection::~DisplayConnection() {
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
    }
}

} // namespace zn
