#include "BasketGame.h"

#include "Basket.h"
#include "Director.h"
#include "MissCounter.h"

#include <zn/ResourceManager.h>
#include <zn/TapeDeck.h>
#include <zn/ViewObject.h>

#include <cstdlib>
#include <ctime>

namespace {

std::int64_t timeNow() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace

zn::ViewObject* startBasketGame() {
    std::srand(static_cast<unsigned int>(zn::TapeDeck::instance().outsideValue("seed", timeNow)));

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
    return caught;
}
