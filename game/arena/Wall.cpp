/*
 * Places one arena wall at the midpoint of its side, taking the measurements from the world's
 * boundary, which must therefore be set before a wall is made.
 */
#include "Wall.h"

#include <zn/WorldManager.h>

Wall::Wall(const std::string& side) {
    setSolidity(zn::Solidity::SOLID);
    setType("Wall");
    m_side = side;
    const zn::Box bounds = zn::WorldManager::instance().getBoundary();
    const float h = bounds.getWidth();
    const float v = bounds.getHeight();
    const float cx = bounds.getCorner().getX();
    const float cy = bounds.getCorner().getY();
    if (side == "top" || side == "bottom") {
        // With a 240 x 72 boundary cornered at (0, 0), the top wall stands at (120, 5) and is 230
        // wide.
        setPosition(zn::Vector(h * 0.5f + cx, side == "top" ? cy + 5.0f : v - 5.0f));
        m_width = static_cast<int>(h - 10.0f);
        m_height = 1;
        setSprite("wall_horizontal");
    } else if (side == "left" || side == "right") {
        setPosition(zn::Vector(side == "left" ? cx + 5.0f : h - 5.0f, v * 0.5f + cy));
        m_width = 1;
        m_height = static_cast<int>(v - 10.0f);
        setSprite("wall_vertical");
    }
}
