/*
 * Sets up a fixed text line whose maker, the title page, queues its deletion.
 */
#include "ChooseCreatureNotice.h"

ChooseCreatureNotice::ChooseCreatureNotice() {
    setType("ChooseCreatureNotice");
    setLocation(zn::ViewLocation::BOTTOM_CENTER);
    setLabel("Choose a creature first: press C");
    setShowValue(false);
    setColor(zn::Color::CYAN);
}
