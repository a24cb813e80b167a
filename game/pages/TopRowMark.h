#pragma once

#include <zn/ViewObject.h>

// A line of text in the screen's first row, which play leaves empty (the head-up displays stand in the
// second row and the last): a view object without a frame and without a number, in white. Objects of one
// layer are drawn in the world's order, so a page made after the mark would cover it; while it shows any
// text, the mark moves itself behind every other object of the world at each step, to be drawn last.
class TopRowMark : public zn::ViewObject {
public:
    // A mark at the location's place in the first row (TOP_LEFT, TOP_CENTER or TOP_RIGHT), showing nothing
    // until it is given a label.
    explicit TopRowMark(zn::ViewLocation location);

    // Keeps the mark in front on step events (1); view events as any view object.
    int handleEvent(const zn::Event* event) override;

private:
    void stayInFront();
};
