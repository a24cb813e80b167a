// Basket: once Space is pressed, letters fall from the top of the window; catch them in the basket with the
// arrow keys (or A and D). Ten missed letters, or Escape or Q, end the game. A small game that shows the
// Zentho engine's whole path: starting the managers, a sprite file and a sound of its own, objects that move
// and collide, keyboard events, view objects for the score, and ending the loop.
#include "Basket.h"
#include "Director.h"
#include "MissCounter.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/ResourceManager.h>
#include <zn/ViewObject.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main() {
    // Settings of the managers come before they start; the window is "Zentho" unless told otherwise.
    zn::DisplayManager::instance().setWindowTitle("Basket");
    // Starts the log ("zentho.log"), the world, the window and the input, and sizes the world to the
    // window's 80 x 24 cells. Every failure is explained in the log.
    zn::GameManager& game = zn::GameManager::instance();
    if (game.start() != 0) {
        std::fprintf(stderr, "basket: the engine could not start; zentho.log says why\n");
        return 1;
    }
    std::srand(static_cast<unsigned int>(std::time(nullptr)));

    // Resources are loaded once, by file name, and found again by label. A file that fails to load is
    // reported in the log and leaves that picture or sound out; the game still runs.
    zn::ResourceManager& resources = zn::ResourceManager::instance();
    resources.loadSprite("sprites/basket-spr.txt", "basket");
    resources.loadSound("sounds/catch.wav", "catch");

    // Objects enter the world as they are made; the world deletes them.
    const Basket* basket = new Basket;
    new Director(basket);
    new MissCounter;
    zn::ViewObject* caught = new zn::ViewObject;
    caught->setLabel("Caught");
    caught->setLocation(zn::ViewLocation::TOP_LEFT);
    caught->setColor(zn::Color::GREEN);

    // One frame every 33 ms until something asks the loop to stop.
    game.run();
    zn::LogManager::instance().write("Letters caught: %d\n", caught->getValue());
    // Deletes every object and closes the window and the log.
    game.stop();
    return 0;
}
