/*
 * Reads the first bytes of an audio file and decides from them whether the audio library may be
 * given it. checkAudioHeader picks a format by its signature and passes the file to the WAV, Ogg
 * or FLAC check, which finds the fields by their byte offsets. The formats share the range checks
 * on channels, sample rate and sample bits. Nothing is kept between calls: the first rule broken
 * ends the check, and its wording travels up through `reason` with a -1.
 */
#include "resources/AudioHeader.h"

#include "zn/DataFile.h"

#include <cstdint>
#include <cstring>

namespace zn {

namespace {

const unsigned char PCM_FORMAT = 1;
// This tag says only that the real format stands further on in the fmt chunk, as 16 bytes at
// offset 24.
const unsigned int EXTENSIBLE_FORMAT = 0xFFFE;
// The sub-format of an extensible WAV's PCM samples.
const unsigned char PCM_SUBFORMAT[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                         0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// An Ogg page's fixed header, before its table of segment lengths.
const int OGG_PAGE_HEADER = 27;

// The result is 32 bits wide so that little32 can shift the upper half by 16 without losing it.
// The bytes 0x44 0xAC give 0x44 + 0xAC00 = 44100.
std::uint32_t little16(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8;
}

std::uint32_t little32(const unsigned char* bytes) {
    return little16(bytes) | little16(bytes + 2) << 16;
}

// Reads as many bytes as `text` has, with no terminator needed, so the caller's buffer must hold
// at least that many.
bool startsWith(const unsigned char* bytes, const char* text) {
    return std::memcmp(bytes, text, std::strlen(text)) == 0;
}

// Returns the -1 itself, so that a check can set its reason and fail in one statement.
int refuse(std::string& reason, const std::string& why) {
    reason = why;
    return -1;
}

// Channels and sample rate as the audio library can play them; a rate of -1 is not checked.
int checkChannelsAndRate(const char* format, long long channels, long long rate, std::string& reason) {
    if (channels < 1 || channels > AUDIO_MAX_CHANNELS) {
        return refuse(reason, std::string("its ") + format + " header gives " + std::to_string(channels) +
                                  " channels; 1 to " + std::to_string(AUDIO_MAX_CHANNELS) + " can be played");
    }
    // The rate comes widened to long long, so a header's 0xFFFFFFFF arrives as 4294967295 and is
    // refused, not taken for the -1 that skips this test.
    if (rate != -1 && (rate < 1 || rate > AUDIO_MAX_SAMPLE_RATE)) {
        return refuse(reason, std::string("its ") + format + " header gives a sample rate of " +
                                  std::to_string(rate) + "; 1 to " + std::to_string(AUDIO_MAX_SAMPLE_RATE) +
                                  " can be played");
    }
    return 0;
}

int checkSampleBits(const char* format, long long bits, std::string& reason) {
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return refuse(reason, std::string("its ") + format + " header gives " + std::to_string(bits) +
                                  " bits a sample; 8, 16, 24 or 32 can be played");
    }
    return 0;
}

// The WAV fmt chunk of `size` bytes at `offset`.
int checkWavFormat(DataFile& file, long long offset, std::uint32_t size, std::string& reason) {
    unsigned char format[40] = {};
    // An 18-byte chunk is read as 18 bytes and the rest of `format` stays zero; of one longer than
    // 40 only the first 40 are needed.
    const long long wanted = size < sizeof format ? size : sizeof format;
    if (size < 16 || file.readAt(offset, format, wanted) != wanted) {
        return refuse(reason, "its WAV fmt chunk is cut short");
    }
    const std::uint32_t tag = little16(format);
    // The size is tested first because the sub-format fills bytes 24 to 39, which a shorter chunk
    // does not have.
    const bool extensiblePcm =
        tag == EXTENSIBLE_FORMAT && size >= 40 && std::memcmp(format + 24, PCM_SUBFORMAT, 16) == 0;
    if (tag != PCM_FORMAT && !extensiblePcm) {
        return refuse(reason, "its WAV samples are not PCM (format " + std::to_string(tag) + ")");
    }
    if (checkChannelsAndRate("WAV", little16(format + 2), little32(format + 4), reason) != 0) {
        return -1;
    }
    return checkSampleBits("WAV", little16(format + 14), reason);
}

// The chunks after "RIFF", its size and "WAVE", up to the data chunk, as the audio library walks them.
int checkWav(DataFile& file, std::string& reason) {
    long long offset = 12;
    bool formatSeen = false;
    for (int chunk = 0; chunk < WAV_MAX_CHUNKS_BEFORE_DATA; ++chunk) {
        unsigned char head[8];
        if (file.readAt(offset, head, sizeof head) != sizeof head) {
            return refuse(reason, formatSeen ? "it has no WAV data chunk" : "it has no WAV fmt chunk");
        }
        const std::uint32_t size = little32(head + 4);
        const long long body = offset + sizeof head;
        if (startsWith(head, "fmt ")) {
            if (checkWavFormat(file, body, size, reason) != 0) {
                return -1;
            }
            formatSeen = true;
        } else if (startsWith(head, "data")) {
            if (!formatSeen) {
                return refuse(reason, "its WAV data chunk comes before its fmt chunk");
            }
            // The eight bytes of the chunk's head were read in full, so `body` is at most the
            // file's size and the difference cannot be negative.
            if (size > file.size() - body) {
                return refuse(reason, "its WAV data chunk claims " + std::to_string(size) + " bytes, but " +
                                          std::to_string(file.size() - body) + " follow it");
            }
            return 0;
        }
        // The sum is a long long, so a size near 4 GiB does not wrap back to an earlier chunk. An
        // offset past the end makes the next read come up short, which ends the walk.
        offset = body + size;
    }
    return refuse(reason, "more than " + std::to_string(WAV_MAX_CHUNKS_BEFORE_DATA) +
                              " WAV chunks come before its data");
}

// The identification header in the first packet of an Ogg file's first page.
int checkOgg(DataFile& file, std::string& reason) {
    unsigned char page[OGG_PAGE_HEADER];
    if (file.readAt(0, page, sizeof page) != sizeof page) {
        return refuse(reason, "its Ogg page is cut short");
    }
    // The header's last byte counts the segment lengths, one byte each, that stand before the
    // packet: with one segment the packet starts at 27 + 1 = 28.
    const long long packetAt = OGG_PAGE_HEADER + page[OGG_PAGE_HEADER - 1];
    unsigned char packet[16] = {};
    if (file.readAt(packetAt, packet, sizeof packet) != sizeof packet) {
        return refuse(reason, "its Ogg header is cut short");
    }
    if (packet[0] == 1 && startsWith(packet + 1, "vorbis")) {
        return checkChannelsAndRate("Vorbis", packet[11], little32(packet + 12), reason);
    }
    if (startsWith(packet, "OpusHead")) {
        return checkChannelsAndRate("Opus", packet[9], -1, reason);
    }
    return refuse(reason, "its Ogg stream is neither Vorbis nor Opus");
}

// The STREAMINFO block, which every FLAC file has first.
int checkFlac(DataFile& file, std::string& reason) {
    unsigned char header[22];
    // The low seven bits of byte 4 are the block's type, 0 for STREAMINFO; the top bit only marks
    // the last block, so it is masked off.
    if (file.readAt(0, header, sizeof header) != sizeof header || (header[4] & 0x7F) != 0) {
        return refuse(reason, "its FLAC stream information is missing");
    }
    // After the block's 4-byte header and 10 bytes of block and frame sizes: 20 bits of sample rate,
    // 3 of channels less one and 5 of bits a sample less one.
    const unsigned char* info = header + 18;
    // For 44100 Hz, stereo, 16 bits, the bytes are 0A C4 42 F0: the rate is 40960 + 3136 + 4, the
    // channels 1 + 1 and the bits 15 + 1.
    const long long rate = static_cast<long long>(info[0]) << 12 | info[1] << 4 | info[2] >> 4;
    const long long channels = ((info[2] >> 1) & 0x07) + 1;
    const long long bits = ((info[2] & 0x01) << 4 | info[3] >> 4) + 1;
    if (checkChannelsAndRate("FLAC", channels, rate, reason) != 0) {
        return -1;
    }
    return checkSampleBits("FLAC", bits, reason);
}

} // namespace

int checkAudioHeader(DataFile& file, AudioUse use, std::string& reason) {
    unsigned char magic[12] = {};
    // The count read is not needed: `magic` starts as zeros, so a file too short for a signature
    // matches none and is refused below.
    file.readAt(0, magic, sizeof magic);
    if (startsWith(magic, "RIFF") && startsWith(magic + 8, "WAVE")) {
        return checkWav(file, reason);
    }
    if (use == AudioUse::DECODED_WHOLE) {
        return refuse(reason, "a sound effect must be a WAV file, and this one is not");
    }
    if (startsWith(magic, "OggS")) {
        return checkOgg(file, reason);
    }
    if (startsWith(magic, "fLaC")) {
        return checkFlac(file, reason);
    }
    return refuse(reason, "it is not a WAV, Ogg or FLAC file");
}

} // namespace zn
