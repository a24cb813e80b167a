/*
 * Tints a creature red on a hit and restores it after a count of steps that its owner must drive
 * through countDown.
 */
#include "HitFlash.h"

#include "resources/SoundEffects.h"

#include <zn/Object.h>

namespace {

void paint(zn::Object& creature, zn::Color color) {
    zn::Animation animation = creature.getAnimation();
    animation.setColorOverride(color);
    creature.setAnimation(animation);
}

} // namespace

void HitFlash::start(zn::Object& creature) {
    m_stepsLeft = FLASH_STEPS;
    paint(creature, zn::Color::RED);
    playSoundEffect("hit");
}

void HitFlash::countDown(zn::Object& creature) {
    // Stopping at 0 avoids repainting the creature on every later step.
    if (m_stepsLeft == 0) {
        return;
    }
    --m_stepsLeft;
    if (m_stepsLeft == 0) {
        paint(creature, zn::Color::NO_COLOR);
    }
}
