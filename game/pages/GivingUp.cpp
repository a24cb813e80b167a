#include "GivingUp.h"

#include "CreatureInPlay.h"
#include "creatures/Player.h"

#include <zn/EventStep.h>
#include <zn/TapeDeck.h>

#include <cstdint>

namespace {

// The name the giving-up goes by on a recorded game's tape.
const char* const GIVE_UP_VALUE = "give_up";

bool asked = false;

// 1 once for each asking, then 0 again.
std::int64_t takeAsking() {
    const bool given = asked;
    asked = false;
    return given ? 1 : 0;
}

} // namespace

GivingUp::GivingUp() {
    setType("GivingUp");
    setSolidity(zn::Solidity::INTANGIBLE);
    subscribe(zn::STEP_EVENT);
    asked = false;
}

void GivingUp::ask() {
    asked = true;
}

bool GivingUp::isAsked() {
    return asked;
}

int GivingUp::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::STEP_EVENT) {
        return 0;
    }
    if (zn::TapeDeck::instance().outsideValue(GIVE_UP_VALUE, takeAsking) != 0) {
        // The creature may have died in the frame that paused play: its game is over already.
        Player* creature = creatureInPlay();
        if (creature != nullptr) {
            creature->leaveTheGame();
        }
    }
    return 1;
}
