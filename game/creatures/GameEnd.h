#pragma once

// The end of a game: the creature calls it once, on the hit that takes its health to 0, after queueing
// itself for deletion. The creatures only say that their game is over; what follows belongs to the pages,
// which run the flow from the title page to play to the game-over page and back, and define this call
// (pages/GameEnd.cpp). So the creatures know nothing of the pages.
void endGame();
