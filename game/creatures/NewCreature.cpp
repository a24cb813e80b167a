/*
 * Turns a roster label into a newly allocated creature, using the label's roster index to pick a
 * maker from a parallel table.
 */
#include "NewCreature.h"

#include "Dashel.h"
#include "Molden.h"
#include "Sparkit.h"
#include "resources/Roster.h"

#include <iterator>

namespace {

template <typename Creature> Player* make() {
    return new Creature;
}

// The makers of the roster's creatures, in the roster's order.
Player* (*const MAKERS[])() = {make<Sparkit>, make<Dashel>, make<Molden>};
// Only the counts are compared: makers in another order would still compile and produce the wrong
// creature.
static_assert(std::size(MAKERS) == ROSTER_SIZE, "every creature of the roster has its maker here");

} // namespace

Player* newCreature(const std::string& label) {
    const int index = rosterIndexOfLabel(label);
    return index < 0 ? nullptr : MAKERS[index]();
}
