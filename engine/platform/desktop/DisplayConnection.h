#pragma once

// Xlib's connection type, declared here so that Xlib's macros stay out of every file that includes this one.
struct _XDisplay;

namespace zn {

// A connection to the display server ($DISPLAY on X11), held for as long as this object lives.
// SFML ends the process when it cannot reach a display server, so the display manager opens one of these
// first to find out whether a window can be made at all. It keeps the connection open until the window
// exists: a server that resets when its last client leaves would otherwise reset in between, and SFML's own
// connection would then find no server.
class DisplayConnection {
public:
    // Tries to connect, for up to a second while the server refuses (as it does while it resets); isOpen()
    // tells whether it worked.
    DisplayConnection();
    // Closes the connection, if one was made.
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // Whether the display server was reached.
    bool isOpen() const { return m_display != nullptr; }

private:
    _XDisplay* m_display;
};

} // namespace zn
