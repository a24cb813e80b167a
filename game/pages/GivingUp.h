#pragma once

#include <zn/Object.h>

// Giving a game up: Q while play is paused ends the game as the creature's death does, on the game-over page
// with the score so far. A replay holds no paused frame, so the Q itself cannot end the game there: it asks,
// play resumes, and the game ends in the next step, when this object reads the outside value "give_up"
// through the engine's tape deck (1 in the step after the asking, 0 in every other). A replay keeps that
// reading, and playing it back gives the game up in the same step. One is made with each game, right after
// its creature, so that the game ends before its score counts or an enemy comes in that step; the game-over
// page's sweep takes it away. Its type is "GivingUp".
class GivingUp : public zn::Object {
public:
    // Forgets any asking that no game took.
    GivingUp();

    // The player asks to give the game in play up; it ends at the next step.
    static void ask();
    // Whether the player has asked and the game has not taken it yet.
    static bool isAsked();

    // On a step event, ends the game in play if it is given up in this step (1); other events are not
    // taken (0).
    int handleEvent(const zn::Event* event) override;
};
