#pragma once

#include <zn/ViewObject.h>

/// The number of letters missed, at the top right in red. The game ends when it reaches MISSES_ALLOWED.
class MissCounter : public zn::ViewObject {
public:
    static const int MISSES_ALLOWED = 10;

    MissCounter();

    /// Counts the view event as every view object does, then ends the game at the last miss allowed.
    int handleEvent(const zn::Event* event) override;
};
