/*
 * Takes its position, then aims; a barrier removes it without a point, even if the same collision
 * would also destroy it.
 */
#include "Snareball.h"

Snareball::Snareball(int x, int y) {
    place("Snareball", x, y);
    aim();
}

void Snareball::handleCollision(const zn::EventCollision* collision) {
    if (touchesBarrier(collision)) {
        remove();
    } else if (touchesDestroyer(collision)) {
        destroyForAPoint();
    }
}
