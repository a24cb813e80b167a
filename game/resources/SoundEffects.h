#pragma once

#include <string>

// Plays the loaded sound effect with the label once, from its start; a label that failed to load stays
// silent.
void playSoundEffect(const std::string& label);
