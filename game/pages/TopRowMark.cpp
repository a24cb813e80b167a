#include "TopRowMark.h"

#include <zn/EventStep.h>
#include <zn/WorldManager.h>

TopRowMark::TopRowMark(zn::ViewLocation location) {
    // A mark tells a person what is going on; a game played back from its input has none.
    keepOutOfCheckpoints();
    // Without a border the top locations are the screen's first row.
    setBorder(false);
    setLocation(location);
    setShowValue(false);
    subscribe(zn::STEP_EVENT);
}

int TopRowMark::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::STEP_EVENT) {
        return ViewObject::handleEvent(event);
    }
    if (!getLabel().empty()) {
        stayInFront();
    }
    return 1;
}

void TopRowMark::stayInFront() {
    zn::WorldManager& world = zn::WorldManager::instance();
    const zn::ObjectList& everything = world.objects();
    if (everything.at(everything.size() - 1) != this) {
        // Dropped before it is added again, so that the world does not hold it twice.
        world.dropObject(this);
        world.addObject(this);
    }
}
