#include "XScreen.h"

// Xlib's macros (None, Bool, ...) break other headers, so it stays in this file alone.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// One connection for the whole test process, opened on first use.
Display* connection() {
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// The test servers run at 24-bit depth: eight bits of red, green and blue from the top down.
unsigned long pixelValueOf(sf::Color color) {
    return (static_cast<unsigned long>(color.r) << 16) | (static_cast<unsigned long>(color.g) << 8) | color.b;
}

} // namespace

sf::Color screenPixel(const sf::RenderWindow& window, int x, int y) {
    Display* display = connection();
    XImage* image = XGetImage(display, window.getSystemHandle(), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return sf::Color(static_cast<sf::Uint8>(value >> 16), static_cast<sf::Uint8>(value >> 8),
                     static_cast<sf::Uint8>(value));
}

void paintOnScreen(const sf::RenderWindow& window, int left, int top, int width, int height,
                   sf::Color color) {
    Display* display = connection();
    GC context = XCreateGC(display, window.getSystemHandle(), 0, nullptr);
    XSetForeground(display, context, pixelValueOf(color));
    XFillRectangle(display, window.getSystemHandle(), context, left, top, static_cast<unsigned int>(width),
                   static_cast<unsigned int>(height));
    XFreeGC(display, context);
    XSync(display, False);
}

void coverAndUncover(const sf::RenderWindow& window) {
    Display* display = connection();
    const Window cover = XCreateSimpleWindow(display, window.getSystemHandle(), 0, 0, 300, 300, 0, 0,
                                             pixelValueOf(sf::Color::White));
    XMapWindow(display, cover);
    XSync(display, False);
    XDestroyWindow(display, cover);
    XSync(display, False);
}
