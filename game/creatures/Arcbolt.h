#pragma once

#include "Attack.h"

// Sparkit's bolt: stands 20 cells to the side of, or 8 cells above or below, the point it is made from,
// for 30 steps. Its object type is "Arcbolt".
class Arcbolt : public Attack {
public:
    // Direction codes.
    static const int UP = 0;
    static const int RIGHT = 1;
    static const int DOWN = 2;
    static const int LEFT = 3;

    // A bolt in the direction from `origin`, playing the "arcbolt" sound. Any other direction code leaves
    // it at (0, 0) without a sprite.
    Arcbolt(int direction, const zn::Vector& origin);
};
