#pragma once

#include <zn/Object.h>

#include <string>

// A solid block inside the arena, drawn with one of the obstacle sprites. Enemies break on it or turn
// away from it; the creature and its attacks are stopped by it.
class Obstacle : public zn::Object {
public:
    // Stands at (x, y) with the sprite of that label; placed without a collision test.
    Obstacle(const std::string& spriteLabel, int x, int y);
};
