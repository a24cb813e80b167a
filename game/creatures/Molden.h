#pragma once

#include "Player.h"

// The third creature: 10 health, top speed 1.5, never stunned. Burrow (Q) takes it underground, drawn as a
// mound of dirt and invulnerable, for up to 89 steps or until Q again. Boulder Cage (E) is a toggle: one
// press sets a rock on the side it faces, the next removes it; its cooldown stands still while a rock does.
// It jumps 6 rows back from the top and bottom edges of the world.
class Molden : public Player {
public:
    Molden();

    // Goes underground; cooldown 360 steps from the start. 0 while cooling down, else 1.
    int attack1() override;
    // Places a rock when the cooldown is 0 (cooldown 120 steps, frozen while it stands); with a rock
    // standing, removes it. 0 while cooling down without a rock, else 1.
    int attack2() override;
    // Ends a burrow: back above ground, with the "molden" sprite and an empty status line.
    void surface();
    // The creature's step, then the jumps away from the top and bottom edges.
    void step() override;

    // 0 above ground; underground, the steps so far, from 1.
    int getBurrowTimer() const { return m_burrowTimer; }
    bool isRockPlaced() const { return m_rockPlaced; }

protected:
    float topSpeed() const override { return 1.5f; }
    void pressAttack1Key() override;
    bool attack2CoolsDown() const override { return !m_rockPlaced; }
    void countDownOwnTimers() override;
    bool invulnerable() const override { return m_burrowTimer != 0; }
    // The creature's values, then the burrow's and the rock's.
    void addDigestValues(zn::ObjectDigest* digest) const override;

private:
    void keepAwayFromEdges();

    int m_burrowTimer = 0;
    bool m_rockPlaced = false;
};
