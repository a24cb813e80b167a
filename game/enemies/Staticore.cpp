/*
 * Aims once when made and again at each barrier; barriers are tested first, so a single collision
 * never both turns and destroys it.
 */
#include "Staticore.h"

#include <zn/EventCollision.h>

Staticore::Staticore(int x, int y) {
    place("Staticore", x, y);
    subscribe(zn::COLLISION_EVENT);
    aim();
}

void Staticore::handleCollision(const zn::EventCollision* collision) {
    if (touchesBarrier(collision)) {
        aim();
    } else if (touchesDestroyer(collision)) {
        destroyForAPoint();
    }
}
