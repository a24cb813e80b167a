// Basket: once Space is pressed, letters fall from the top of the window; catch them in the basket with the
// arrow keys (or A and D). Ten missed letters, or Escape or Q, end the game. A small game that shows the
// Zentho engine's whole path: starting the managers, a sprite file and a sound of its own, objects that move
// and collide, keyboard events, view objects for the score, and ending the loop.
//
//     basket                  plays a round
//     basket --record FILE    plays a round and writes its replay, with checkpoints of the world, to FILE
//     basket --check FILE     plays FILE back without a window: "same", or where the world departs
#include "BasketGame.h"
#include "BasketReplay.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/ViewObject.h>

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    const std::string option = argc == 3 ? argv[1] : "";
    if (option == "--check") {
        return BasketReplay::check(argv[2]);
    }
    if (argc != 1 && option != "--record") {
        std::fprintf(stderr, "usage: basket [--record FILE | --check FILE]\n");
        return 2;
    }
    // Settings of the managers come before they start; the window is "Zentho" unless told otherwise.
    zn::DisplayManager::instance().setWindowTitle("Basket");
    // Starts the log ("zentho.log"), the world, the window and the input, and sizes the world to the
    // window's 80 x 24 cells. Every failure is explained in the log.
    zn::GameManager& game = zn::GameManager::instance();
    if (game.start() != 0) {
        std::fprintf(stderr, "basket: the engine could not start; zentho.log says why\n");
        return 1;
    }
    if (option == "--record") {
        BasketReplay::record();
    }
    const zn::ViewObject* caught = startBasketGame();

    // One frame every 33 ms until something asks the loop to stop.
    game.run();
    zn::LogManager::instance().write("Letters caught: %d\n", caught->getValue());
    // Deletes every object and closes the window and the log.
    game.stop();
    if (option == "--record" && BasketReplay::save(argv[2]) != 0) {
        std::fprintf(stderr, "basket: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
