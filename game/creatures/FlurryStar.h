#pragma once

#include <zn/Object.h>

// One of Dashel's Flurry stars: flies in a straight line, passing through enemies (which break on it) and
// other stars, and removes itself at the first wall or obstacle, or once it is wholly outside the world. Its
// object type is "FlurryStar".
class FlurryStar : public zn::Object {
public:
    // A passable star at the position, moving with the velocity; placed without a collision test.
    FlurryStar(const zn::Vector& position, const zn::Vector& velocity);

    // Marks the star for deletion on touching a wall or an obstacle, or on leaving the world. 1 for collision
    // and out events, 0 otherwise.
    int handleEvent(const zn::Event* event) override;
};
