#pragma once

#include "TopRowMark.h"

// The small mark in the top row of the screen, on the right, that shows while the sound is muted: on every
// page and during play. It lives for the whole run; its type is "MuteMark".
class MuteMark : public TopRowMark {
public:
    MuteMark();

    // Shows the mark, or hides it.
    void show(bool shown);
    bool isShown() const { return !getLabel().empty(); }
};
