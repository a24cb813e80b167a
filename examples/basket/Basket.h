#pragma once

#include <zn/Object.h>

/// The player's basket at the bottom of the window. The left and right arrows (or A and D) move it while
/// they are held; it stops at the window's edges. It is solid, so a letter that falls onto it stops there
/// and is caught (see Letter).
class Basket : public zn::Object {
public:
    Basket();

    /// Keyboard events set the basket's velocity; the world moves it.
    int handleEvent(const zn::Event* event) override;
};
