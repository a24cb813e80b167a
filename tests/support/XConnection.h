#pragma once

// For the X helpers' own sources only: Xlib's macros (None, Bool, ...) break other headers, gtest's among
// them, so no test includes this.
#include <X11/Xlib.h>

#include <string>

// The test process's one connection to the X server named by DISPLAY, opened on first use.
Display* xConnection();

// The top-level window with this title; 0 when there is none.
Window topLevelWindowTitled(const std::string& title);

// The top-level window with this title, with its attributes, when it is on screen; 0 otherwise.
Window viewableWindowTitled(const std::string& title, XWindowAttributes& attributes);

// While one of these lives, X errors make the failing request fail instead of ending the process, as
// Xlib's default handler does: a window that another program is closing may be gone at any moment.
class IgnoredXErrors {
public:
    IgnoredXErrors();
    // Waits for the requests made meanwhile, so that their errors are ignored too.
    ~IgnoredXErrors();
    IgnoredXErrors(const IgnoredXErrors&) = delete;
    IgnoredXErrors& operator=(const IgnoredXErrors&) = delete;

private:
    XErrorHandler m_previous;
};
