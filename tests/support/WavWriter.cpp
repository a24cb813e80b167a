/*
 * Computes a 440 Hz tone sample by sample and hands it to SFML in one write.
 */
#include "WavWriter.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cmath>
#include <vector>

bool writeTestWav(const std::string& path, float seconds) {
    const unsigned int sampleRate = 8000;
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, sampleRate, 1)) {
        return false;
    }
    // Half a second gives 4000 samples; a fraction of a sample is cut off.
    std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The peak of 8000 is about a quarter of the 16-bit range.
        samples[i] = static_cast<sf::Int16>(8000.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / sampleRate));
    }
    file.write(samples.data(), samples.size());
    return true;
}
