#pragma once

// A crowd of small moving objects that keep running into each other, for the world's benchmarks.
namespace crowd {

// Creates n objects on a grid over a 240 x 72 world, half solid and half passable, each 1 x 1 cell, moving
// in one of eight directions; each bounces back from everything it meets, so collisions go on for as long
// as the world is updated.
void populate(int n);

} // namespace crowd
