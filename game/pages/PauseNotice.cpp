/*
 * Gives a top-row mark its fixed text when it is made.
 */
#include "PauseNotice.h"

PauseNotice::PauseNotice() : TopRowMark(zn::ViewLocation::TOP_CENTER) {
    setType("PauseNotice");
    setLabel("PAUSED  -  Esc resumes, Q gives up the game");
}
