#include "zn/XpImage.h"

#include "zn/DataFile.h"
#include "zn/Color.h"
#include "zn/Cp437.h"
#include "zn/Frame.h"
#include "zn/LogManager.h"
#include "zn/Sprite.h"

#include <stb_image.h>

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace zn {

namespace {

// The gzip member's fixed header, its flags, and its trailer (CRC-32 and length, 4 bytes each).
const std::size_t GZIP_HEADER_SIZE = 10;
const std::size_t GZIP_TRAILER_SIZE = 8;
const unsigned char GZIP_DEFLATE = 8;
const unsigned char FLAG_HEADER_CRC = 0x02;
const unsigned char FLAG_EXTRA = 0x04;
const unsigned char FLAG_NAME = 0x08;
const unsigned char FLAG_COMMENT = 0x10;
const unsigned char FLAGS_RESERVED = 0xE0;
// Deflate cannot expand data by more than this (a run of one byte in the longest matches), so a trailer that
// states more than this many bytes for each byte of the stream is lying.
const long long MOST_INFLATION = 1032;
// A cell: the glyph code, then the foreground's and the background's red, green and blue.
const long long CELL_BYTES = 10;
const DrawingColor TRANSPARENT_MARK{255, 0, 255, 255};

// A fault found in the file, said as the end of "Failed to read REXPaint image FILE: ...".
struct Fault {
    std::string text;
};

std::uint32_t crc32(const unsigned char* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            made[n] = c;
        }
        return made;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// Reads little-endian values from a run of bytes, never past its end.
class ByteReader {
public:
    ByteReader(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

    std::size_t offset() const { return m_offset; }
    std::size_t left() const { return m_size - m_offset; }
    bool skip(std::size_t count) {
        if (count > left()) {
            return false;
        }
        m_offset += count;
        return true;
    }
    bool byte(unsigned char& value) {
        if (left() < 1) {
            return false;
        }
        value = m_data[m_offset++];
        return true;
    }
    bool uint16(std::uint32_t& value) { return little(2, value); }
    bool uint32(std::uint32_t& value) { return little(4, value); }
    bool int32(long long& value) {
        std::uint32_t raw = 0;
        if (!uint32(raw)) {
            return false;
        }
        value = raw >= 0x80000000u ? static_cast<long long>(raw) - 0x100000000LL : raw;
        return true;
    }
    // Skips to just past the next zero byte; false when there is none.
    bool skipPastZero() {
        for (unsigned char value = 1; value != 0;) {
            if (!byte(value)) {
                return false;
            }
        }
        return true;
    }
    const unsigned char* here() const { return m_data + m_offset; }

private:
    bool little(int count, std::uint32_t& value) {
        if (left() < static_cast<std::size_t>(count)) {
            return false;
        }
        value = 0;
        for (int i = count - 1; i >= 0; --i) {
            value = (value << 8) | m_data[m_offset + static_cast<std::size_t>(i)];
        }
        m_offset += static_cast<std::size_t>(count);
        return true;
    }

    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

// Skips the gzip header, its optional fields included; an empty fault, or what is wrong with it.
Fault skipGzipHeader(ByteReader& file) {
    unsigned char id1 = 0;
    unsigned char id2 = 0;
    unsigned char method = 0;
    unsigned char flags = 0;
    if (!file.byte(id1) || !file.byte(id2) || id1 != 0x1F || id2 != 0x8B) {
        return Fault{"it is not gzip-compressed (its first bytes are not 1F 8B)"};
    }
    if (!file.byte(method) || !file.byte(flags) || !file.skip(GZIP_HEADER_SIZE - 4)) {
        return Fault{"its gzip header is cut short"};
    }
    if (method != GZIP_DEFLATE) {
        return Fault{"its gzip header names compression method " + std::to_string(method) +
                     ", not deflate (8)"};
    }
    if ((flags & FLAGS_RESERVED) != 0) {
        return Fault{"its gzip header sets reserved flags"};
    }
    std::uint32_t extra = 0;
    if (((flags & FLAG_EXTRA) != 0 && (!file.uint16(extra) || !file.skip(extra))) ||
        ((flags & FLAG_NAME) != 0 && !file.skipPastZero()) ||
        ((flags & FLAG_COMMENT) != 0 && !file.skipPastZero()) ||
        ((flags & FLAG_HEADER_CRC) != 0 && !file.skip(2))) {
        return Fault{"its gzip header is cut short"};
    }
    return Fault{};
}

// Inflates the gzip member into `inflated`, checked against its trailer and bounded by XP_INFLATED_LIMIT.
Fault inflate(const std::string& bytes, std::vector<unsigned char>& inflated) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    ByteReader file(data, bytes.size());
    Fault fault = skipGzipHeader(file);
    if (!fault.text.empty()) {
        return fault;
    }
    if (file.left() < GZIP_TRAILER_SIZE) {
        return Fault{"its compressed data is cut short (no gzip trailer)"};
    }
    const std::size_t streamSize = file.left() - GZIP_TRAILER_SIZE;
    ByteReader trailer(file.here() + streamSize, GZIP_TRAILER_SIZE);
    std::uint32_t checksum = 0;
    std::uint32_t length = 0;
    trailer.uint32(checksum);
    trailer.uint32(length);
    if (length > XP_INFLATED_LIMIT) {
        return Fault{"it inflates to " + std::to_string(length) + " bytes, more than the " +
                     std::to_string(XP_INFLATED_LIMIT) + " read"};
    }
    if (static_cast<long long>(length) > MOST_INFLATION * static_cast<long long>(streamSize) + 32) {
        return Fault{"its gzip trailer states " + std::to_string(length) + " bytes, more than " +
                     std::to_string(streamSize) + " compressed bytes can hold"};
    }
    if (length == 0) {
        return Fault{"it inflates to nothing"};
    }
    inflated.resize(length);
    // The trailer is handed to the inflater with the stream: stb's inflate looks up to two bytes ahead of the
    // bits it decodes and refuses a stream that ends within them, as a raw stream may. It stops at the final
    // block, so the trailer is never taken as data.
    const int made = stbi_zlib_decode_noheader_buffer(
        reinterpret_cast<char*>(inflated.data()), static_cast<int>(length),
        reinterpret_cast<const char*>(file.here()), static_cast<int>(streamSize + GZIP_TRAILER_SIZE));
    if (made < 0) {
        return Fault{"its compressed data is damaged, or inflates to more than its gzip trailer states"};
    }
    if (static_cast<std::uint32_t>(made) != length) {
        return Fault{"it inflates to " + std::to_string(made) + " bytes, not the " + std::to_string(length) +
                     " its gzip trailer states"};
    }
    if (crc32(inflated.data(), inflated.size()) != checksum) {
        return Fault{"its inflated data does not match its gzip checksum"};
    }
    return Fault{};
}

// One cell of a layer, as stored.
struct XpCell {
    std::uint32_t code;
    DrawingColor foreground;
    DrawingColor background;
};

DrawingColor readColor(ByteReader& reader) {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    reader.byte(red);
    reader.byte(green);
    reader.byte(blue);
    return DrawingColor{red, green, blue, 255};
}

// The merged picture, a cell at a time, row by row.
struct Merged {
    long long width = 0;
    long long height = 0;
    std::u32string codePoints;
    std::vector<DrawingColor> foregrounds;
    std::vector<DrawingColor> backgrounds;
};

std::string layerName(long long layer) {
    return "layer " + std::to_string(layer + 1);
}

// Reads the size of the layer and checks it against the bounds and the first layer's.
Fault readLayerSize(ByteReader& reader, long long layer, Merged& merged) {
    long long width = 0;
    long long height = 0;
    if (!reader.int32(width) || !reader.int32(height)) {
        return Fault{"it is cut short in the size of " + layerName(layer)};
    }
    if (width < 1 || height < 1 || width > XP_MOST_CELLS_A_SIDE || height > XP_MOST_CELLS_A_SIDE) {
        return Fault{layerName(layer) + " is " + std::to_string(width) + " x " + std::to_string(height) +
                     " cells; a side has 1 to " + std::to_string(XP_MOST_CELLS_A_SIDE)};
    }
    if (layer > 0 && (width != merged.width || height != merged.height)) {
        return Fault{layerName(layer) + " is " + std::to_string(width) + " x " + std::to_string(height) +
                     " cells, not the " + std::to_string(merged.width) + " x " +
                     std::to_string(merged.height) + " of layer 1"};
    }
    if (static_cast<long long>(reader.left()) < width * height * CELL_BYTES) {
        return Fault{"it is cut short in the cells of " + layerName(layer)};
    }
    merged.width = width;
    merged.height = height;
    return Fault{};
}

// Lays the layer's cells, stored column by column, over what the layers below left.
Fault mergeLayer(ByteReader& reader, long long layer, Merged& merged) {
    const std::size_t cells = static_cast<std::size_t>(merged.width * merged.height);
    if (merged.codePoints.empty()) {
        merged.codePoints.assign(cells, U' ');
        merged.foregrounds.assign(cells, DrawingColor{});
        merged.backgrounds.assign(cells, TRANSPARENT);
    }
    for (long long x = 0; x < merged.width; ++x) {
        for (long long y = 0; y < merged.height; ++y) {
            XpCell cell{};
            reader.uint32(cell.code);
            cell.foreground = readColor(reader);
            cell.background = readColor(reader);
            if (cell.background == TRANSPARENT_MARK) {
                continue;
            }
            if (cell.code >= CP437_SIZE) {
                return Fault{"cell (" + std::to_string(x) + ", " + std::to_string(y) + ") of " +
                             layerName(layer) + " has glyph code " + std::to_string(cell.code) +
                             ", beyond code page 437's 255"};
            }
            const std::size_t index = static_cast<std::size_t>(y * merged.width + x);
            merged.codePoints[index] = cell.code == 0 ? U' ' : cp437CodePoint(static_cast<int>(cell.code));
            merged.foregrounds[index] = cell.foreground;
            merged.backgrounds[index] = cell.background;
        }
    }
    return Fault{};
}

Fault readLayers(const std::vector<unsigned char>& inflated, Merged& merged) {
    ByteReader reader(inflated.data(), inflated.size());
    long long version = 0;
    long long layers = 0;
    if (!reader.int32(version) || !reader.int32(layers)) {
        return Fault{"it is cut short before its layer count"};
    }
    if (layers < 1) {
        return Fault{"it has " + std::to_string(layers) + " layers; an image has 1 to " +
                     std::to_string(XP_MOST_LAYERS)};
    }
    if (layers > XP_MOST_LAYERS) {
        return Fault{"it has " + std::to_string(layers) + " layers, more than " +
                     std::to_string(XP_MOST_LAYERS)};
    }
    for (long long layer = 0; layer < layers; ++layer) {
        Fault fault = readLayerSize(reader, layer, merged);
        if (fault.text.empty()) {
            fault = mergeLayer(reader, layer, merged);
        }
        if (!fault.text.empty()) {
            return fault;
        }
    }
    if (reader.left() != 0) {
        return Fault{std::to_string(reader.left()) + " bytes follow its last layer"};
    }
    return Fault{};
}

Sprite* refuse(const std::string& filename, const std::string& fault) {
    LogManager::instance().write("Failed to read REXPaint image %s: %s.\n", filename.c_str(), fault.c_str());
    return nullptr;
}

} // namespace

Sprite* readXpImage(const std::string& bytes, const std::string& filename, const std::string& label) {
    std::vector<unsigned char> inflated;
    Fault fault = inflate(bytes, inflated);
    Merged merged;
    if (fault.text.empty()) {
        fault = readLayers(inflated, merged);
    }
    if (!fault.text.empty()) {
        return refuse(filename, fault.text);
    }
    auto* sprite = new (std::nothrow) Sprite(1);
    if (sprite == nullptr || sprite->getCapacity() != 1) {
        delete sprite;
        return refuse(filename, "there is no memory for its sprite");
    }
    const int width = static_cast<int>(merged.width);
    const int height = static_cast<int>(merged.height);
    sprite->setWidth(width);
    sprite->setHeight(height);
    sprite->pushFrame(Frame(width, height, merged.codePoints, merged.foregrounds, merged.backgrounds));
    sprite->setLabel(label);
    return sprite;
}

Sprite* readXpFile(const std::string& filename, const std::string& label) {
    DataFile file;
    std::string bytes;
    if (file.open(filename, XP_FILE_LIMIT, "REXPaint image") != 0 || file.readAll(bytes) != 0) {
        return refuse(filename, file.failure());
    }
    return readXpImage(bytes, filename, label);
}

} // namespace zn
