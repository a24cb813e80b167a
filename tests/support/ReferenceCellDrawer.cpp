/*
 * Draws single cells and box outlines into the desktop window, one shape at a time. Positions pass
 * through pixelOf, which reads the cell size and view corner afresh, so a moved view shifts later
 * drawing. The three SFML objects are kept between calls, and each call resets their geometry
 * before drawing. Nothing here clears or displays the window.
 */
#include "ReferenceCellDrawer.h"

#include "DesktopWindow.h"

#include <zn/DisplayManager.h>
#include <zn/WorldManager.h>

#include <algorithm>

namespace {

// The result is relative to the view's corner: with the corner at (10, 5) and cells of 12 by 24
// pixels, position (13, 7) gives pixel (36, 48).
sf::Vector2f pixelOf(const zn::Vector& position) {
    const zn::DisplayManager& display = zn::DisplayManager::instance();
    const zn::Vector corner = zn::WorldManager::instance().getView().getCorner();
    return sf::Vector2f((position.getX() - corner.getX()) * display.cellWidth(),
                        (position.getY() - corner.getY()) * display.cellHeight());
}

} // namespace

ReferenceCellDrawer::ReferenceCellDrawer() {
    m_text.setFont(desktopFont());
}

void ReferenceCellDrawer::drawCell(const zn::Vector& position, char ch, zn::Color color) {
    const zn::DisplayManager& display = zn::DisplayManager::instance();
    sf::RenderWindow& window = *desktopWindow();
    const sf::Vector2f pixel = pixelOf(position);
    const float width = display.cellWidth();
    const float height = display.cellHeight();

    m_background.setSize(sf::Vector2f(width, height));
    m_background.setFillColor(sf::Color::Black);
    // The background sits a tenth of a cell left and down of the text's origin: 1 and 2 pixels for
    // a 10 by 20 cell.
    m_background.setPosition(pixel.x - width / 10.0f, pixel.y + height / 10.0f);
    window.draw(m_background);

    m_text.setString(sf::String(ch));
    m_text.setStyle(sf::Text::Bold);
    // The smaller side is truncated before doubling, so 12.8 gives 24, not 25.
    m_text.setCharacterSize(2 * static_cast<unsigned int>(std::min(width, height)));
    // For a color without a name the text keeps the fill color of the previous cell.
    if (zn::isNamedColor(color)) {
        m_text.setFillColor(sfmlColorOf(color));
    }
    m_text.setPosition(pixel);
    window.draw(m_text);
}

void ReferenceCellDrawer::drawBox(const zn::Box& box) {
    const zn::DisplayManager& display = zn::DisplayManager::instance();
    m_outline.setSize(
        sf::Vector2f(display.cellWidth() * box.getWidth(), display.cellHeight() * box.getHeight()));
    // A positive thickness grows outwards, so the line lies around the box's area, not over it.
    m_outline.setOutlineThickness(1.0f);
    m_outline.setOutlineColor(sf::Color(0, 0, 0, 255));
    m_outline.setFillColor(sf::Color(0, 0, 0, 0));
    m_outline.setPosition(pixelOf(box.getCorner()));
    desktopWindow()->draw(m_outline);
}
