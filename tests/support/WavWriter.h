#pragma once

#include <string>

// Writes a short 16-bit mono WAV file (a quiet sine tone) through SFML's sound file output.
bool writeTestWav(const std::string& path, float seconds);
