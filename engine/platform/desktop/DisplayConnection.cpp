#include "platform/desktop/DisplayConnection.h"

// Xlib's macros (None, Bool, ...) clash with other headers, so it is included here alone.
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace zn {

namespace {

// A server that resets when its last client leaves refuses connections for a moment while it does; one that
// is not there at all refuses them for good. Connecting is tried this often, this far apart.
const int ATTEMPTS = 20;
const std::chrono::milliseconds BETWEEN_ATTEMPTS(50);

} // namespace

DisplayConnection::DisplayConnection() : m_display(XOpenDisplay(nullptr)) {
    for (int attempt = 1; m_display == nullptr && attempt < ATTEMPTS; ++attempt) {
        std::this_thread::sleep_for(BETWEEN_ATTEMPTS);
        m_display = XOpenDisplay(nullptr);
    }
}

DisplayConnection::~DisplayConnection() {
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
    }
}

} // namespace zn
