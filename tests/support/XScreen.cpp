/*
 * Reads and changes windows through the X server rather than through SFML, so that tests see what
 * is really shown. Colours pass between sf::Color and 24-bit pixel values in two helpers that must
 * stay each other's inverse. Functions given a RenderWindow use its system handle directly. Those
 * given a title look the window up under an IgnoredXErrors, because it may vanish between the
 * lookup and the request, and return false when it is not on screen.
 */
#include "XScreen.h"

#include "XConnection.h"

#include <X11/Xutil.h>

namespace {

// The test servers run at 24-bit depth: eight bits of red, green and blue from the top down.
unsigned long pixelValueOf(sf::Color color) {
    // Color(255, 128, 0) becomes 0xFF8000; the alpha is dropped.
    return (static_cast<unsigned long>(color.r) << 16) | (static_cast<unsigned long>(color.g) << 8) | color.b;
}

// Each cast keeps the low eight bits of the shifted value: 0xFF8000 >> 8 is 0xFF80, which leaves
// 0x80, a green of 128. The alpha is sf::Color's default, opaque.
sf::Color colorOfPixelValue(unsigned long value) {
    return sf::Color(static_cast<sf::Uint8>(value >> 16), static_cast<sf::Uint8>(value >> 8),
                     static_cast<sf::Uint8>(value));
}

} // namespace

sf::Color screenPixel(const sf::RenderWindow& window, int x, int y) {
    Display* display = xConnection();
    // The image holds just the wanted pixel, so it is read at (0, 0) of the image, not at (x, y).
    XImage* image = XGetImage(display, window.getSystemHandle(), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return colorOfPixelValue(value);
}

void paintOnScreen(const sf::RenderWindow& window, int left, int top, int width, int height,
                   sf::Color color) {
    Display* display = xConnection();
    GC context = XCreateGC(display, window.getSystemHandle(), 0, nullptr);
    XSetForeground(display, context, pixelValueOf(color));
    XFillRectangle(display, window.getSystemHandle(), context, left, top, static_cast<unsigned int>(width),
                   static_cast<unsigned int>(height));
    XFreeGC(display, context);
    XSync(display, False);
}

void coverAndUncover(const sf::RenderWindow& window) {
    Display* display = xConnection();
    // The cover is a child of the window, so it lies at the window's own corner, is clipped to the
    // window and is no business of a window manager. Destroying it while it is mapped exposes what
    // it hid, at most 300 x 300 pixels.
    const Window cover = XCreateSimpleWindow(display, window.getSystemHandle(), 0, 0, 300, 300, 0, 0,
                                             pixelValueOf(sf::Color::White));
    XMapWindow(display, cover);
    XSync(display, False);
    XDestroyWindow(display, cover);
    XSync(display, False);
}

void resizeFromOutside(const sf::RenderWindow& window, int width, int height) {
    Display* display = xConnection();
    XResizeWindow(display, window.getSystemHandle(), static_cast<unsigned int>(width),
                  static_cast<unsigned int>(height));
    XSync(display, False);
}

// The move is not synced here: the destructor of `ignored` waits for it on return.
bool placeWindowTitled(const std::string& title, int x, int y, int width, int height) {
    const IgnoredXErrors ignored;
    XWindowAttributes attributes;
    const Window window = viewableWindowTitled(title, attributes);
    if (window == 0) {
        return false;
    }
    XMoveResizeWindow(xConnection(), window, x, y, static_cast<unsigned int>(width),
                      static_cast<unsigned int>(height));
    return true;
}

namespace {

bool hintsAFixedSize(Window window) {
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(xConnection(), window, &hints, &supplied) == 0) {
        return false;
    }
    // The bounds mean something only when their flags are set, so both flags are required before
    // comparing. Bounds of 640 x 480 for smallest and largest give true; a smallest size alone
    // gives false.
    const long bothBounds = PMinSize | PMaxSize;
    return (hints.flags & bothBounds) == bothBounds && hints.min_width == hints.max_width &&
           hints.min_height == hints.max_height;
}

} // namespace

bool asksForAFixedSize(const sf::RenderWindow& window) {
    return hintsAFixedSize(window.getSystemHandle());
}

// `fixed` is written only when the result is true.
bool windowTitledAsksForAFixedSize(const std::string& title, bool& fixed) {
    const IgnoredXErrors ignored;
    XWindowAttributes attributes;
    const Window window = viewableWindowTitled(title, attributes);
    if (window == 0) {
        return false;
    }
    fixed = hintsAFixedSize(window);
    return true;
}

std::string titleOnScreen(const sf::RenderWindow& window) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(xConnection(), window.getSystemHandle(), &name) != 0 && name != nullptr) {
        // Xlib allocated the name, so it is copied before XFree releases it.
        title = name;
        XFree(name);
    }
    return title;
}

bool pictureOfWindowTitled(const std::string& title, sf::Image& picture) {
    const IgnoredXErrors ignored;
    XWindowAttributes attributes;
    const Window window = viewableWindowTitled(title, attributes);
    // XGetImage gives null when the window has gone since the lookup, or when part of it lies off
    // the screen; the ignored error then ends as a plain false.
    XImage* image = window == 0
                        ? nullptr
                        : XGetImage(xConnection(), window, 0, 0, static_cast<unsigned int>(attributes.width),
                                    static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    // The caller's picture is first touched here, once the image is in hand, which keeps it
    // unchanged on failure.
    picture.create(static_cast<unsigned int>(attributes.width), static_cast<unsigned int>(attributes.height));
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            picture.setPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y),
                             colorOfPixelValue(XGetPixel(image, x, y)));
        }
    }
    XDestroyImage(image);
    return true;
}
