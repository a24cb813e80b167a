#include "XInput.h"

// Xlib's macros (None, Bool, ...) break other headers, so it stays in this file alone.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// One connection for the whole test process, opened on first use.
Display* connection() {
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

void sendKey(const std::string& keysym, bool down) {
    Display* display = connection();
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keysym.c_str()));
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XSync(display, False);
}

void sendButton(int button, bool down) {
    Display* display = connection();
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

void movePointer(const sf::RenderWindow& window, int x, int y) {
    Display* display = connection();
    const sf::Vector2i origin = window.getPosition();
    XTestFakeMotionEvent(display, -1, origin.x + x, origin.y + y, CurrentTime);
    XSync(display, False);
}

void pressButton(int button) {
    sendButton(button, true);
}

void releaseButton(int button) {
    sendButton(button, false);
}

namespace {

void sendDeleteRequest(Window window) {
    Display* display = connection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

} // namespace

void closeWindowLikeAWindowManager(const sf::RenderWindow& window) {
    sendDeleteRequest(static_cast<Window>(window.getSystemHandle()));
}

bool closeWindowTitled(const std::string& title) {
    Display* display = connection();
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return false;
    }
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            found = title == name;
            XFree(name);
        }
        if (found) {
            sendDeleteRequest(children[i]);
        }
    }
    XFree(children);
    return found;
}
