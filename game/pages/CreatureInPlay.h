#pragma once

class Player;

// The creature of the game being played: the one in the world while no game-over page is up; null on the
// pages, on the game-over page, and in the frame in which a creature's end has put that page up.
Player* creatureInPlay();
