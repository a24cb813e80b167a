#include "Basket.h"

#include <zn/EventKeyboard.h>

namespace {

// Where the basket starts: the middle of the bottom of the 80 x 24 window.
const zn::Vector START(40.0f, 22.0f);
// Cells per step: the basket crosses the window in under three seconds.
const float SPEED = 1.0f;
const float WINDOW_WIDTH = 80.0f;

} // namespace

Basket::Basket() {
    setType("Basket");
    // The sprite file gives the picture, its colour and its size; the box used for collisions follows it.
    setSprite("basket");
    setPosition(START);
    subscribe(zn::KEYBOARD_EVENT);
}

int Basket::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::KEYBOARD_EVENT) {
        return 0;
    }
    const zn::EventKeyboard* keyboard = static_cast<const zn::EventKeyboard*>(event);
    const zn::Key key = keyboard->getKey();
    const bool left = key == zn::Key::LEFT_ARROW || key == zn::Key::A;
    const bool right = key == zn::Key::RIGHT_ARROW || key == zn::Key::D;
    if (!left && !right) {
        return 0;
    }
    // A held key is reported in every frame, before the world moves anything, so the edges are checked
    // again each frame. Letting go stops the basket.
    const float halfWidth = getBox().getWidth() / 2.0f;
    const float x = getPosition().getX();
    float velocity = 0.0f;
    if (keyboard->getAction() == zn::KeyboardAction::HELD) {
        if (left && x - halfWidth > 0.0f) {
            velocity = -SPEED;
        } else if (right && x + halfWidth < WINDOW_WIDTH) {
            velocity = SPEED;
        }
    }
    setVelocity(zn::Vector(velocity, 0.0f));
    return 1;
}
