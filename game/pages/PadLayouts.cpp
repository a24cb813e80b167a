/*
 * Gives the input manager one of three tables that turn gamepad controls into keyboard keys. The
 * two layouts with movement start from a shared table of arrows and add keys of their own; the
 * paused one starts empty. Each call builds its table afresh, so a key set for one layout cannot
 * linger in another's table.
 */
#include "PadLayouts.h"

#include <zn/InputManager.h>
#include <zn/PadKeys.h>

namespace {

// set() changes the table and hands it back, so the calls chain; the caller gets a copy to add to.
zn::PadKeys withArrows() {
    zn::PadKeys keys;
    return keys.set(zn::PadControl::UP, zn::Key::UP_ARROW)
        .set(zn::PadControl::DOWN, zn::Key::DOWN_ARROW)
        .set(zn::PadControl::LEFT, zn::Key::LEFT_ARROW)
        .set(zn::PadControl::RIGHT, zn::Key::RIGHT_ARROW);
}

} // namespace

void PadLayouts::usePages() {
    zn::PadKeys keys = withArrows();
    keys.set(zn::PadControl::START, zn::Key::P)
        .set(zn::PadControl::A, zn::Key::C)
        .set(zn::PadControl::X, zn::Key::NUM_1)
        .set(zn::PadControl::Y, zn::Key::NUM_2)
        .set(zn::PadControl::B, zn::Key::NUM_3)
        .set(zn::PadControl::BACK, zn::Key::B);
    zn::InputManager::instance().usePadKeys(keys);
}

void PadLayouts::usePlay() {
    zn::PadKeys keys = withArrows();
    keys.set(zn::PadControl::A, zn::Key::Q)
        .set(zn::PadControl::B, zn::Key::E)
        .set(zn::PadControl::X, zn::Key::LEFT_SHIFT)
        .set(zn::PadControl::LEFT_SHOULDER, zn::Key::LEFT_SHIFT)
        .set(zn::PadControl::RIGHT_SHOULDER, zn::Key::LEFT_SHIFT)
        .set(zn::PadControl::START, zn::Key::ESCAPE);
    zn::InputManager::instance().usePadKeys(keys);
}

void PadLayouts::usePaused() {
    zn::PadKeys keys;
    keys.set(zn::PadControl::START, zn::Key::ESCAPE).set(zn::PadControl::BACK, zn::Key::Q);
    zn::InputManager::instance().usePadKeys(keys);
}
