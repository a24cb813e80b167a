#pragma once

#include "DesktopWindow.h"
#include "DisplayFixture.h"
#include "WindowCapture.h"

#include <zn/DisplayManager.h>

// A started display whose frames are read back from its window as they are drawn.
class DrawingFixture : public DisplayFixture {
protected:
    zn::DisplayManager& display = zn::DisplayManager::instance();
    sf::RenderWindow& window() { return *desktopWindow(); }
    // The frame drawn so far, flushed into the window's back buffer and read from there.
    sf::Image frame() {
        display.flush();
        return captureWindow(window());
    }
};
