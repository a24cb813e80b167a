#include "platform/desktop/ExposureWatch.h"

// Xlib's macros (None, Bool, ...) clash with other headers, so it is included here alone.
#include <X11/Xlib.h>

namespace zn {

ExposureWatch::ExposureWatch(sf::WindowHandle window) : m_display(XOpenDisplay(nullptr)) {
    if (m_display != nullptr) {
        // Each X client chooses its own events, so this does not disturb the window's own connection.
        XSelectInput(m_display, window, ExposureMask);
        XFlush(m_display);
    }
}

ExposureWatch::~ExposureWatch() {
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
    }
}

bool ExposureWatch::exposedSinceLastCall() {
    if (m_display == nullptr) {
        return true;
    }
    // A round trip to the server: every notice it sent before answering has then arrived.
    XSync(m_display, False);
    bool exposed = false;
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        exposed = exposed || event.type == Expose;
    }
    return exposed;
}

} // namespace zn
