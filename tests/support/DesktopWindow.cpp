/*
 * Forwards to the desktop platform in use and converts named colours to SFML's.
 */
#include "DesktopWindow.h"

#include <platform/desktop/DesktopPlatform.h>

namespace {

// The cast is unchecked: the platform in use must really be the desktop one.
zn::DesktopPlatform& desktop() {
    return static_cast<zn::DesktopPlatform&>(zn::platformInUse());
}

} // namespace

sf::RenderWindow* desktopWindow() {
    return desktop().window();
}

const sf::Font& desktopFont() {
    return desktop().font();
}

bool desktopShowsCellGrid() {
    return desktop().showsCellGrid();
}

sf::Color sfmlColorOf(zn::Color color) {
    const zn::DrawingColor drawing = zn::drawingColorOf(color);
    return sf::Color(drawing.red, drawing.green, drawing.blue, drawing.alpha);
}
