/*
 * Makes sound files in two ways: SFML encodes a computed tone to disk, or a header is put together
 * byte by byte in memory, where its fields may contradict each other.
 */
#include "WavWriter.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cmath>
#include <vector>

namespace {

void appendLittle(std::string& bytes, std::uint32_t value, int size) {
    // Lowest byte first, as RIFF has it: 8000 is 0x1F40 and becomes 40 1F 00 00.
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

} // namespace

bool writeTestWav(const std::string& path, float seconds) {
    const unsigned int sampleRate = 8000;
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, sampleRate, 1)) {
        return false;
    }
    std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<sf::Int16>(8000.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / sampleRate));
    }
    file.write(samples.data(), samples.size());
    return true;
}

std::string wavBytes(const WavHeader& header) {
    std::string bytes = "RIFF";
    // The 36 bytes are "WAVE" (4), the fmt chunk (8 + 16) and the data chunk's header (8). The
    // real data size counts here, not the claimed one.
    appendLittle(bytes, 36 + header.dataSize, 4);
    bytes += "WAVEfmt ";
    appendLittle(bytes, 16, 4);
    appendLittle(bytes, header.format, 2);
    appendLittle(bytes, header.channels, 2);
    appendLittle(bytes, header.sampleRate, 4);
    const std::uint32_t blockAlign = header.channels * (header.bitsPerSample / 8u);
    appendLittle(bytes, header.sampleRate * blockAlign, 4);
    appendLittle(bytes, blockAlign, 2);
    appendLittle(bytes, header.bitsPerSample, 2);
    bytes += "data";
    appendLittle(bytes, header.claimedDataSize, 4);
    bytes += std::string(header.dataSize, '\0');
    return bytes;
}
