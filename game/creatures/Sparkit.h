#pragma once

#include "Player.h"

// The first creature: 17 health, top speed 1. A Staticore stuns it for 31 steps. Arcbolt (Q) puts two
// bolts beside it on the side it faces; Pulse Ring (E) leaves a ring where it stands.
class Sparkit : public Player {
public:
    Sparkit();

    // Two Arcbolts on the facing side (none before the first direction key); cooldown 120 steps either way.
    // 0 while cooling down.
    int attack1() override;
    // One Pulse Ring at the creature's position; cooldown 240 steps. Always 0.
    int attack2() override;
};
