// Writes Basket's one sound effect, a short rising chime, to the WAV file named on the command line: 16-bit
// mono samples at 22,050 a second, after the 44-byte header of a plain PCM WAV file. It needs nothing but
// the standard library, so the web build runs the same program under Node.js.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const std::uint32_t RATE = 22050;

void putLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFFu));
    }
}

void putText(std::vector<unsigned char>& bytes, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        bytes.push_back(static_cast<unsigned char>(*c));
    }
}

// The WAV file of the samples: RIFF, a "fmt " chunk for 16-bit mono PCM, then the "data" chunk.
std::vector<unsigned char> wavFile(const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> bytes;
    putText(bytes, "RIFF");
    putLittleEndian(bytes, 36 + dataSize, 4);
    putText(bytes, "WAVEfmt ");
    putLittleEndian(bytes, 16, 4);       // the format chunk's size
    putLittleEndian(bytes, 1, 2);        // PCM
    putLittleEndian(bytes, 1, 2);        // one channel
    putLittleEndian(bytes, RATE, 4);     // samples a second
    putLittleEndian(bytes, RATE * 2, 4); // bytes a second
    putLittleEndian(bytes, 2, 2);        // bytes a sample
    putLittleEndian(bytes, 16, 2);       // bits a sample
    putText(bytes, "data");
    putLittleEndian(bytes, dataSize, 4);
    for (std::int16_t sample : samples) {
        putLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_catch_sound <file.wav>\n");
        return 2;
    }
    const int length = RATE / 6;
    const double pi = 3.14159265358979;
    std::vector<std::int16_t> samples;
    double phase = 0.0;
    for (int i = 0; i < length; ++i) {
        const double progress = static_cast<double>(i) / length;
        // The pitch climbs an octave from 660 Hz while the chime fades out.
        phase += 2.0 * pi * 660.0 * (1.0 + progress) / RATE;
        samples.push_back(static_cast<std::int16_t>(12000.0 * (1.0 - progress) * std::sin(phase)));
    }
    const std::vector<unsigned char> bytes = wavFile(samples);
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        return 1;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
