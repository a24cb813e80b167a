/*
 * Passes each call straight to the GameManager instance, so no loop state is kept here.
 */
#include "input/LoopRequests.h"

#include "zn/GameManager.h"

namespace zn {

bool isLoopFramePaused() {
    return GameManager::instance().isFramePaused();
}

int loopStepCount() {
    return GameManager::instance().stepCount();
}

void requestLoopStop() {
    GameManager::instance().requestStop();
}

} // namespace zn
