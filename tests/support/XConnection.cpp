/*
 * Finds windows by title over one shared connection and shields requests from X errors. The
 * connection is never closed here, and lookups search only the root window's direct children.
 */
#include "XConnection.h"

Display* xConnection() {
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

Window topLevelWindowTitled(const std::string& title) {
    Display* display = xConnection();
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    // The server lists children from bottom to top, so of several windows with this title the
    // lowest wins.
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            if (title == name) {
                found = children[i];
            }
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

Window viewableWindowTitled(const std::string& title, XWindowAttributes& attributes) {
    const Window window = topLevelWindowTitled(title);
    // The order matters: map_state holds a value only after the attributes were fetched.
    const bool viewable = window != 0 && XGetWindowAttributes(xConnection(), window, &attributes) != 0 &&
                          attributes.map_state == IsViewable;
    return viewable ? window : 0;
}

IgnoredXErrors::IgnoredXErrors() : m_previous(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}

IgnoredXErrors::~IgnoredXErrors() {
    // Errors arrive asynchronously, so the sync must come before the old handler returns.
    XSync(xConnection(), False);
    XSetErrorHandler(m_previous);
}
