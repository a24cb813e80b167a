#include "PresentedFrames.h"

#include "XConnection.h"

#include <X11/extensions/Xdamage.h>

#include <utility>

PresentedFrames::PresentedFrames(std::string title) : m_title(std::move(title)) {}

PresentedFrames::~PresentedFrames() {
    if (m_damage != 0) {
        // The window, and its damage object with it, may be gone already.
        const IgnoredXErrors ignored;
        XDamageDestroy(xConnection(), m_damage);
    }
}

bool PresentedFrames::drawnSinceAsked() {
    Display* display = xConnection();
    if (m_damage == 0) {
        int errorBase = 0;
        XWindowAttributes attributes;
        const Window window = viewableWindowTitled(m_title, attributes);
        if (window != 0 && XDamageQueryExtension(display, &m_eventBase, &errorBase)) {
            m_damage = XDamageCreate(display, window, XDamageReportNonEmpty);
            XSync(display, False);
        }
        return false;
    }
    XSync(display, False);
    bool drawn = false;
    XEvent event;
    while (XCheckTypedEvent(display, m_eventBase + XDamageNotify, &event)) {
        drawn = true;
    }
    if (drawn) {
        // Empties the damage, so that the next drawing is reported again.
        const IgnoredXErrors ignored;
        XDamageSubtract(display, m_damage, 0, 0);
    }
    return drawn;
}
