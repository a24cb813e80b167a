#pragma once

#include <zn/ViewObject.h>

// The small mark in the top row of the screen, on the right, that shows while the sound is muted: on every
// page and during play. Objects of one layer are drawn in the world's order, so a page made after the mark
// would cover it; while it shows, the mark moves itself behind every other object of the world at each step.
// It lives for the whole run; its type is "MuteMark".
class MuteMark : public zn::ViewObject {
public:
    MuteMark();

    // Shows the mark, or hides it.
    void show(bool shown);
    bool isShown() const { return !getLabel().empty(); }

    // Keeps the mark in front on step events (1); view events as any view object.
    int handleEvent(const zn::Event* event) override;

private:
    void stayInFront();
};
