#pragma once

#include <zn/Object.h>

// The rock of Molden's Boulder Cage: a solid block that stops the creature and enemies alike; enemies that
// run into it break for a point. It stands until a "rock_destroy" event. Its object type is "BoulderCage".
class BoulderCage : public zn::Object {
public:
    // Side codes.
    static const int UP = 0;
    static const int RIGHT = 1;
    static const int DOWN = 2;
    static const int LEFT = 3;

    // A rock 8 rows above or below, or 12 columns beside, `origin`; any other side leaves it at (0, 0).
    // Placed without a collision test.
    BoulderCage(int side, const zn::Vector& origin);

    // Marks the rock for deletion on a "rock_destroy" event (1); every other event is not handled (0).
    int handleEvent(const zn::Event* event) override;
};
