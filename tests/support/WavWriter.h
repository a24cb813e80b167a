#pragma once

#include <cstdint>
#include <string>

// Writes a short 16-bit mono sound file (a quiet sine tone) through SFML's sound file output, in the format
// the path's extension names: WAV, Ogg Vorbis or FLAC.
bool writeTestWav(const std::string& path, float seconds);

// The fields of a WAV file's header, each one settable to something no WAV file should say.
struct WavHeader {
    std::uint16_t format = 1; // PCM
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bitsPerSample = 16;
    // The size the data chunk claims, and the bytes of samples that really follow it.
    std::uint32_t claimedDataSize = 16;
    std::uint32_t dataSize = 16;
};

// A WAV file's bytes, as the header gives them: "RIFF", "WAVE", a 16-byte fmt chunk, then the data chunk.
std::string wavBytes(const WavHeader& header);
