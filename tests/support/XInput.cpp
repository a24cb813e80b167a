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

void pressKey(const std::string& keysym) { sendKey(keysym, true); }

void releaseKey(const std::string& keysym) { sendKey(keysym, false); }

void movePointer(const sf::RenderWindow& window, int x, int y) {
    Display* display = connection();
    const sf::Vector2i origin = window.getPosition();
    XTestFakeMotionEvent(display, -1, origin.x + x, origin.y + y, CurrentTime);
    XSync(display, False);
}

void pressButton(int button) { sendButton(button, true); }

void releaseButton(int button) { sendButton(button, false); }
