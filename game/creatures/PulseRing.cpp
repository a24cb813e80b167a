/*
 * Sets up a stationary attack at a given point, handing its lifetime to the Attack base.
 */
#include "PulseRing.h"

#include "resources/SoundEffects.h"

namespace {

const int PULSE_RING_LIFETIME = 45;

} // namespace

PulseRing::PulseRing(const zn::Vector& position) : Attack(PULSE_RING_LIFETIME) {
    setType("PulseRing");
    setSprite("pulsering");
    setPosition(position);
    playSoundEffect("pulsering");
}
