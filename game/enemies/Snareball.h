#pragma once

#include "Enemy.h"

// The common enemy: flies straight for the middle of the view and breaks on the first wall or obstacle it
// meets. Touching the creature, a rock or an attack destroys it for a point.
class Snareball : public Enemy {
public:
    // Made at (x, y) and aimed at once.
    Snareball(int x, int y);

protected:
    void handleCollision(const zn::EventCollision* collision) override;
};
