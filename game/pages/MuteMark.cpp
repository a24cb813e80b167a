#include "MuteMark.h"

#include <zn/EventStep.h>
#include <zn/WorldManager.h>

namespace {

const char* const MARK = " MUTED ";

} // namespace

MuteMark::MuteMark() {
    setType("MuteMark");
    // Without a border the top locations are the screen's first row, which play leaves empty.
    setBorder(false);
    setLocation(zn::ViewLocation::TOP_RIGHT);
    setShowValue(false);
    subscribe(zn::STEP_EVENT);
}

void MuteMark::show(bool shown) {
    setLabel(shown ? MARK : "");
}

int MuteMark::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::STEP_EVENT) {
        return ViewObject::handleEvent(event);
    }
    if (isShown()) {
        stayInFront();
    }
    return 1;
}

void MuteMark::stayInFront() {
    zn::WorldManager& world = zn::WorldManager::instance();
    const zn::ObjectList& everything = world.objects();
    if (everything.at(everything.size() - 1) != this) {
        world.dropObject(this);
        world.addObject(this);
    }
}
