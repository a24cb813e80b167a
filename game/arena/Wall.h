#pragma once

#include <zn/Object.h>

#include <string>

// One of the four solid walls that close the arena: "top", "bottom", "left" or "right". Walls stand 5 cells
// inside the world's boundary, so with a 240 x 72 world they enclose the rectangle from (5, 5) to (235, 67).
// A wall only stands in the way; it takes no events.
class Wall : public zn::Object {
public:
    // Places the wall of that side; any other name leaves a wall at (0, 0) with no sprite and no size.
    explicit Wall(const std::string& side);

    // The size the wall's sprite is expected to have, in cells.
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::string& getSide() const { return m_side; }

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_side;
};
