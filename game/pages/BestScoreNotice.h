#pragma once

#include <zn/ViewObject.h>

#include <string>

// The line at the bottom of the game-over page that says the final score entered its creature's best
// scores, and at which place. Its type is "ViewObject", so that it goes with the page.
class BestScoreNotice : public zn::ViewObject {
public:
    BestScoreNotice(const std::string& creature, int place);
};

// Records the final score of the creature (its name in the roster, as "Sparkit") in the kept best
// scores, dated today, and puts the notice up when it takes a place. Nothing happens while no state folder
// is kept, without a creature, or while a replay plays back.
void recordFinalScore(const std::string& creature, int score);
