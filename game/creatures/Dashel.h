#pragma once

#include "Player.h"

// The second creature: 12 health, top speed 1, built for speed. A Staticore stuns it for 61 steps. Dash
// Strike (Q) makes it invulnerable for 30 steps, in which held direction keys drive it at 1.75 cells per
// step, so that it can ram enemies; Flurry (E) throws four stars outward along the axes.
class Dashel : public Player {
public:
    Dashel();

    // Starts a 30-step dash; cooldown 150 steps. 0 while cooling down, else 1.
    int attack1() override;
    // Four stars, up, down, left and right of the creature; cooldown 240 steps. 0 while cooling down, else 1.
    int attack2() override;

    // 0 outside a dash; during one, the steps of it so far, from 1.
    int getDashTimer() const { return m_dashTimer; }

protected:
    void holdDirection(char direction) override;
    void countDownOwnTimers() override;
    bool invulnerable() const override { return m_dashTimer != 0; }
    // The creature's values, then the dash's.
    void addDigestValues(zn::ObjectDigest* digest) const override;

private:
    int m_dashTimer = 0;
};
