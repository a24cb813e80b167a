#include "PauseNotice.h"

PauseNotice::PauseNotice() {
    setType("PauseNotice");
    setLocation(zn::ViewLocation::CENTER_CENTER);
    setLabel("PAUSED  -  press Esc to resume");
    setShowValue(false);
}
