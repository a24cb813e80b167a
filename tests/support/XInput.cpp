/*
 * Sends the tests' input and window requests to the X server over the one connection that
 * xConnection() keeps. Keys, buttons and motion go in as XTest events, while focus, size and
 * closing use ordinary Xlib requests. By the time a function returns, the server has handled what
 * it sent, through an XSync or the destructor of IgnoredXErrors; the program that receives the
 * event may still have to read it, so tests wait for its effect. The functions that need a
 * viewable window by title hold an IgnoredXErrors from the lookup to the request.
 */
#include "XInput.h"

#include "XConnection.h"

#include <X11/extensions/XTest.h>

namespace {

// Only a keycode is sent, found through the keyboard mapping. A keysym that sits on a key's
// shifted level therefore presses that key without Shift, and a keysym that no key bears needs
// bindKeysym first.
void sendKey(const std::string& keysym, bool down) {
    Display* display = xConnection();
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keysym.c_str()));
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XSync(display, False);
}

void sendButton(int button, bool down) {
    Display* display = xConnection();
    XTestFakeButtonEvent(display, static_cast<unsigned int>(button), down ? True : False, CurrentTime);
    XSync(display, False);
}

} // namespace

void pressKey(const std::string& keysym) {
    sendKey(keysym, true);
}

void releaseKey(const std::string& keysym) {
    sendKey(keysym, false);
}

// Also returns false when Xlib does not know the keysym's name.
bool bindKeysym(const std::string& keysym) {
    Display* display = xConnection();
    KeySym wanted = XStringToKeysym(keysym.c_str());
    if (wanted == NoSymbol) {
        return false;
    }
    // A keysym that some key already bears uses up no spare keycode, so asking for the same one
    // again costs nothing.
    if (XKeysymToKeycode(display, wanted) != 0) {
        return true;
    }
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    int perCode = 0;
    // The table is flat, with perCode entries for each keycode from `first` on. With first 8 and
    // perCode 7, the entries of keycode 10 are 14 to 20.
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
    int spare = 0;
    // From the top: the lowest keycodes are the ones a real keyboard's keys use.
    for (int code = last; code >= first && spare == 0; --code) {
        bool unused = true;
        for (int i = 0; i < perCode; ++i) {
            // One keysym at any level is enough to make the keycode count as used.
            unused = unused && map[(code - first) * perCode + i] == NoSymbol;
        }
        spare = unused ? code : 0;
    }
    XFree(map);
    if (spare == 0) {
        return false;
    }
    // The keysym fills both the plain and the shifted level, so the key types the same with Shift
    // held.
    KeySym both[2] = {wanted, wanted};
    XChangeKeyboardMapping(display, spare, 2, both, 1);
    XSync(display, False);
    return true;
}

void movePointer(const sf::RenderWindow& window, int x, int y) {
    const sf::Vector2i origin = window.getPosition();
    movePointerOnScreen(origin.x + x, origin.y + y);
}

void movePointerOnScreen(int x, int y) {
    Display* display = xConnection();
    // Screen -1 stands for the screen the pointer is on now.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
}

void pressButton(int button) {
    sendButton(button, true);
}

void releaseButton(int button) {
    sendButton(button, false);
}

namespace {

// This only asks: the window stays until its program acts on the message.
void sendDeleteRequest(Window window) {
    Display* display = xConnection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the message's data an array of longs, which is why data.l is filled below.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events it selected.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

} // namespace

void closeWindowLikeAWindowManager(const sf::RenderWindow& window) {
    sendDeleteRequest(static_cast<Window>(window.getSystemHandle()));
}

bool closeWindowTitled(const std::string& title) {
    const Window window = topLevelWindowTitled(title);
    if (window == 0) {
        return false;
    }
    sendDeleteRequest(window);
    return true;
}

void takeFocusAway() {
    Display* display = xConnection();
    XSetInputFocus(display, DefaultRootWindow(display), RevertToParent, CurrentTime);
    XSync(display, False);
}

// The request is not synced here: `ignored` is destroyed on return and waits for it. The result
// tells that the window was found, not that it took the focus.
bool focusWindowTitled(const std::string& title) {
    const IgnoredXErrors ignored;
    XWindowAttributes attributes;
    const Window window = viewableWindowTitled(title, attributes);
    if (window != 0) {
        XSetInputFocus(xConnection(), window, RevertToParent, CurrentTime);
    }
    return window != 0;
}

bool movePointerOverWindowTitled(const std::string& title, int x, int y) {
    const IgnoredXErrors ignored;
    XWindowAttributes attributes;
    const Window window = viewableWindowTitled(title, attributes);
    if (window != 0) {
        // Without a window manager a top-level window's place is its place on the screen.
        movePointerOnScreen(attributes.x + x, attributes.y + y);
    }
    return window != 0;
}

bool resizeWindowTitled(const std::string& title, int width, int height) {
    const IgnoredXErrors ignored;
    XWindowAttributes attributes;
    const Window window = viewableWindowTitled(title, attributes);
    if (window != 0) {
        Display* display = xConnection();
        XResizeWindow(display, window, static_cast<unsigned int>(width), static_cast<unsigned int>(height));
        XSync(display, False);
    }
    return window != 0;
}

// The window must be on screen already, as the server refuses the focus to one that is not
// viewable and no IgnoredXErrors is held here.
void focusWindow(const sf::RenderWindow& window) {
    Display* display = xConnection();
    XSetInputFocus(display, static_cast<Window>(window.getSystemHandle()), RevertToParent, CurrentTime);
    XSync(display, False);
}

// The window belongs to the test's own connection, so the server removes it when that connection
// closes.
void openAnotherWindow(const std::string& title) {
    Display* display = xConnection();
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 200, 100, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, title.c_str());
    XMapWindow(display, window);
    XSync(display, False);
}
