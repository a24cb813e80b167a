#pragma once

#include <SFML/Window/WindowHandle.hpp>

/// Xlib's connection type, declared here so that Xlib's macros stay out of every file that includes this one.
struct _XDisplay;

namespace zn {

/// Watches a window for the display server's notice that part of it has lost its picture: it was uncovered,
/// or shown again after being hidden. SFML does not pass that notice on, so the watch listens on an X
/// connection of its own.
class ExposureWatch {
public:
    /// Starts watching the window, over a connection of its own to the display server.
    explicit ExposureWatch(sf::WindowHandle window);
    /// Closes the connection.
    ~ExposureWatch();
    ExposureWatch(const ExposureWatch&) = delete;
    ExposureWatch& operator=(const ExposureWatch&) = delete;

    /// Whether the window may have lost some of its picture since the last call. Without a connection to
    /// watch with, nothing can be known, so the answer is always yes.
    bool exposedSinceLastCall();

private:
    _XDisplay* m_display = nullptr;
};

} // namespace zn
