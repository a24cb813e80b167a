/*
 * Fixes the place once and hides the value, leaving the label.
 */
#include "StatusDisplay.h"

StatusDisplay::StatusDisplay() {
    setLocation(zn::ViewLocation::TOP_CENTER);
    setShowValue(false);
}
