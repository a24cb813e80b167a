#pragma once

#include "TopRowMark.h"

// The notice in the middle of the screen's first row while play is paused, saying which key resumes play and
// which gives the game up. The creature and the head-up displays stay in sight under it. Its type is
// "PauseNotice".
class PauseNotice : public TopRowMark {
public:
    PauseNotice();
};
