// Writes Basket's one sound effect, a short rising chime, to the WAV file named on the command line.
#include <SFML/Audio/OutputSoundFile.hpp>

#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_catch_sound <file.wav>\n");
        return 2;
    }
    const unsigned int rate = 22050;
    const int length = rate / 6;
    const double pi = 3.14159265358979;
    std::vector<sf::Int16> samples;
    double phase = 0.0;
    for (int i = 0; i < length; ++i) {
        const double progress = static_cast<double>(i) / length;
        // The pitch climbs an octave from 660 Hz while the chime fades out.
        phase += 2.0 * pi * 660.0 * (1.0 + progress) / rate;
        samples.push_back(static_cast<sf::Int16>(12000.0 * (1.0 - progress) * std::sin(phase)));
    }
    sf::OutputSoundFile file;
    if (!file.openFromFile(argv[1], rate, 1)) {
        return 1;
    }
    file.write(samples.data(), samples.size());
    return 0;
}
