#pragma once

#include <zn/Box.h>
#include <zn/Color.h>
#include <zn/Vector.h>

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

// Draws cells the straightforward way, two draw calls per cell (a background rectangle, then a one-character
// text) and one per box outline, straight into the display manager's window. The batched drawing of the
// display manager must produce exactly the same pixels.
class ReferenceCellDrawer {
public:
    // Uses the display manager's window and font, which must be started.
    ReferenceCellDrawer();

    void drawCell(const zn::Vector& position, char ch, zn::Color color);
    void drawBox(const zn::Box& box);

private:
    sf::RectangleShape m_background;
    sf::Text m_text;
    sf::RectangleShape m_outline;
};
