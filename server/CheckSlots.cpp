/*
 * Claims slots without a lock: a failed exchange reloads free, and the loop tests it again.
 */
#include "CheckSlots.h"

bool CheckSlots::take() {
    int free = m_free.load();
    while (free > 0) {
        if (m_free.compare_exchange_weak(free, free - 1)) {
            return true;
        }
    }
    return false;
}
