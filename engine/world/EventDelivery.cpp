/*
 * Hands an event to its receiver unless a pause holds it back, and tells which.
 */
#include "core/EventDelivery.h"

#include "zn/Object.h"

namespace zn {

bool deliverEvent(Object* receiver, const Event* event, bool paused) {
    if (paused && !receiver->listensWhilePaused()) {
        return false;
    }
    receiver->handleEvent(event);
    return true;
}

} // namespace zn
