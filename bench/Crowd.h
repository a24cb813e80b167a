#pragma once

// A crowd of small moving objects that keep running into each other, for the world's benchmarks.
namespace crowd {

// Creates n objects on a grid over an area of the given size (240 x 72 at first) whose top left corner is
// at (left, top), half solid and half passable, each 1 x 1 cell, moving in one of eight directions; each
// bounces back from everything it meets, so collisions go on for as long as the world is updated.
void populate(int n, float width = 240.0f, float height = 72.0f, float left = 0.0f, float top = 0.0f);

// The collision events the crowd's objects have received since the count was last forgotten.
long collisionEvents();
void forgetCollisionEvents();

} // namespace crowd
