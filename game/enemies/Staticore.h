#pragma once

#include "Enemy.h"

// The persistent enemy: heads for the middle of the view and, at every wall or obstacle it touches, turns
// for the middle of the view again instead of breaking. Touching the creature, a rock or an attack
// destroys it for a point; touching the creature also stuns creatures that can be stunned.
class Staticore : public Enemy {
public:
    // Made at (x, y), registered for collisions and aimed at once.
    Staticore(int x, int y);

protected:
    void handleCollision(const zn::EventCollision* collision) override;
};
