#pragma once

#include <string>

class Player;

// Makes the creature of the roster whose label this is (see resources/Roster.h), as play starts with it; null
// for a label the roster does not hold.
Player* newCreature(const std::string& label);
