// The pages' answer to a creature's end of a game (see creatures/GameEnd.h): the game-over page comes up.
#include "creatures/GameEnd.h"

#include "GameOver.h"

void endGame() {
    new GameOver;
}
