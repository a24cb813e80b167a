#pragma once

#include <zn/ViewObject.h>

// The creature's remaining health, in red at the top left of the screen. It shows whatever the creature
// announces with view events tagged "Health".
class HealthDisplay : public zn::ViewObject {
public:
    HealthDisplay();

    // Takes "Health" view events; step events are taken and change nothing. 1 when taken, 0 otherwise.
    int handleEvent(const zn::Event* event) override;
};
