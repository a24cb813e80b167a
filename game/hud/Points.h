#pragma once

#include <zn/ViewObject.h>

// The score, in yellow at the top right of the screen: one point for every enemy destroyed (sent by the
// enemies as view events tagged "Points") and one more on every step whose number is a multiple of 30.
// Its object type is "Points", so that the game-over screen can keep it as the final score.
class Points : public zn::ViewObject {
public:
    Points();

    // Takes "Points" view events and counts the time points on step events. 1 when taken, 0 otherwise.
    int handleEvent(const zn::Event* event) override;
};
