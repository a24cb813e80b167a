#pragma once

#include "Level.h"

#include <zn/Color.h>

#include <string>

// A creature of the dungeon that walks toward the explorer once it sees the light, and bites.
struct Monster {
    std::string name;
    char32_t glyph;
    zn::DrawingColor color;
    Place place;
    int health;
    // The most a bite takes.
    int strength;
};
