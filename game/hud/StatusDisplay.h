#pragma once

#include <zn/ViewObject.h>

// The creature's status line at the top centre of the screen: text alone, no number. The creature sets the
// text ("STUNNED", "INVULNERABLE", or nothing) with setLabel.
class StatusDisplay : public zn::ViewObject {
public:
    StatusDisplay();
};
