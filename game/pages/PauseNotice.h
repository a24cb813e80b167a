#pragma once

#include <zn/ViewObject.h>

// The notice in the middle of the screen while play is paused, saying which key resumes it. Its type is
// "PauseNotice".
class PauseNotice : public zn::ViewObject {
public:
    PauseNotice();
};
