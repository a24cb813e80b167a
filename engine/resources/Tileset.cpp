/*
 * Loads a PNG of equal tiles and a map from code points to tile numbers, then answers which tile
 * draws a code point. Each public load first brings in the image through loadImage, which sets the
 * pixels and tile counts, and then calls takeMap, which checks the map against those counts; the
 * order matters. The map comes from code page 437, from the caller, or from a text file. A load
 * that fails logs one line, returns -1 and leaves the tileset empty.
 */
#include "zn/Tileset.h"

#include "zn/DataFile.h"
#include "zn/Cp437.h"
#include "zn/LogManager.h"
#include "zn/Utf8.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace zn {

namespace {

const int CP437_GRID = 16;
const unsigned char PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the first chunk: its length, its type (IHDR), the image's width and height.
const std::size_t PNG_SIZE_END = 24;

// Writes "Failed to load tileset FILE: FAULT." and gives -1.
int refuse(const std::string& file, const std::string& fault) {
    LogManager::instance().write("Failed to load tileset %s: %s.\n", file.c_str(), fault.c_str());
    return -1;
}

// Reads four bytes, most significant first, as PNG stores its numbers: 00 00 01 00 gives 256. The
// caller makes sure that at + 4 is within the string.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

// The image's size from its PNG header, before anything is decoded; an empty fault when it is within
// bounds, or what is wrong.
std::string checkPngHeader(const std::string& bytes, int& width, int& height) {
    // The length is tested first, since the comparisons and both size reads below rely on the
    // first 24 bytes being there.
    if (bytes.size() < PNG_SIZE_END ||
        !std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), bytes.begin(),
                    [](unsigned char mark, char byte) { return mark == static_cast<unsigned char>(byte); }) ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return "it is not a PNG image";
    }
    const std::uint32_t wide = bigEndian(bytes, 16);
    const std::uint32_t high = bigEndian(bytes, 20);
    // Compared while still unsigned, so that a huge side cannot turn negative in the conversion to
    // int.
    if (wide < 1 || high < 1 || wide > MOST_TILESET_PIXELS_A_SIDE || high > MOST_TILESET_PIXELS_A_SIDE) {
        return "its image is " + std::to_string(wide) + " x " + std::to_string(high) +
               " pixels; a side has 1 to " + std::to_string(MOST_TILESET_PIXELS_A_SIDE);
    }
    width = static_cast<int>(wide);
    height = static_cast<int>(high);
    return "";
}

// Coverage by the tinting rule: alpha times luminance, each 0 to 255. Pure white weighs 77 + 150 + 29 = 256
// parts of 256, so white pixels keep their alpha exactly.
std::uint8_t coverageOf(const std::uint8_t* pixel) {
    const unsigned luminance = (77u * pixel[0] + 150u * pixel[1] + 29u * pixel[2]) >> 8;
    // Adding 127 rounds the division to the nearest value. A grey of 128 has luminance 128; with
    // alpha 255 it gives (32640 + 127) / 255 = 128, and with alpha 128 it gives (16384 + 127) /
    // 255 = 64.
    return static_cast<std::uint8_t>((pixel[3] * luminance + 127u) / 255u);
}

// Turns each RGBA pixel white and moves its brightness into alpha, so that multiplying by a colour
// later yields that colour at the right strength. Coverage is worked out before the channels are
// overwritten, because it depends on them.
void tint(std::vector<std::uint8_t>& pixels) {
    for (std::size_t at = 0; at + 3 < pixels.size(); at += 4) {
        const std::uint8_t coverage = coverageOf(&pixels[at]);
        pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
        pixels[at + 3] = coverage;
    }
}

// Reads the text of a map file into its tile size and mappings; an empty fault, or what is wrong and where.
std::string parseMap(const std::string& text, int& tileWidth, int& tileHeight,
                     std::vector<TileMapping>& map) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Blank lines and comments are skipped but still counted, so the line numbers in faults
        // match the file. The # must be the line's first character.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string first;
        std::string rest;
        words >> first;
        const std::string where = "line " + std::to_string(number) + " ";
        // A width of 0 means the "tiles" line has not been read yet, so the caller must pass in 0.
        // The first line with content has to be that one; each later one is a mapping.
        if (tileWidth == 0) {
            long long width = 0;
            long long height = 0;
            // The extra read into rest must fail: a further word on the line makes it invalid.
            if (first != "tiles" || !(words >> width >> height) || (words >> rest) || width < 1 ||
                height < 1 || width > MOST_TILESET_PIXELS_A_SIDE || height > MOST_TILESET_PIXELS_A_SIDE) {
                return where + "is not \"tiles WIDTH HEIGHT\" with sides of 1 to " +
                       std::to_string(MOST_TILESET_PIXELS_A_SIDE) + " pixels";
            }
            tileWidth = static_cast<int>(width);
            tileHeight = static_cast<int>(height);
            continue;
        }
        char* end = nullptr;
        // A length of 3 to 8 leaves one to six digits after "U+", which keeps the value within an
        // unsigned long.
        const bool hex = first.size() > 2 && first.size() <= 8 && first.compare(0, 2, "U+") == 0;
        const unsigned long codePoint = hex ? std::strtoul(first.c_str() + 2, &end, 16) : 0;
        long long tile = -1;
        // strtoul stops at the first character that is not a hex digit, so anything but the
        // terminator at end means a malformed number: "U+41G" stops at the G. The upper bound on
        // tile keeps the conversion to int exact; whether the image has that tile is checked in
        // takeMap.
        if (!hex || *end != '\0' || !isUnicodeScalar(static_cast<char32_t>(codePoint)) || !(words >> tile) ||
            (words >> rest) || tile < 0 || tile > 0x7FFFFFFF) {
            return where + "is not \"U+XXXX TILE\", a code point and the number of its tile";
        }
        map.emplace_back(static_cast<char32_t>(codePoint), static_cast<int>(tile));
    }
    if (tileWidth == 0) {
        return "it has no \"tiles WIDTH HEIGHT\" line";
    }
    return "";
}

// Tile numbers run row by row from the top left, so in a 16 x 16 grid a character's code page
// index is its tile number.
std::vector<TileMapping> cp437Map() {
    std::vector<TileMapping> map;
    for (int index = 0; index < CP437_SIZE; ++index) {
        map.emplace_back(cp437CodePoint(index), index);
    }
    return map;
}

} // namespace

// Returns every member to its default state, so that nothing of an earlier tileset outlives a
// failed load.
int Tileset::clear() {
    *this = Tileset();
    return -1;
}

// Tile sides of 0 ask for a 16 x 16 grid whose tile size follows from the image. Members are set
// only after every check has passed; the map stays empty until takeMap runs.
int Tileset::loadImage(const std::string& imageFile, int tileWidth, int tileHeight, TileColors colors) {
    clear();
    DataFile file;
    std::string bytes;
    if (file.open(imageFile, TILESET_FILE_LIMIT, "tileset") != 0 || file.readAll(bytes) != 0) {
        return refuse(imageFile, file.failure());
    }
    int width = 0;
    int height = 0;
    const std::string fault = checkPngHeader(bytes, width, height);
    if (!fault.empty()) {
        return refuse(imageFile, fault);
    }
    // Code page 437's tiles are a sixteenth of the image a side.
    if (tileWidth == 0 && (width % CP437_GRID != 0 || height % CP437_GRID != 0)) {
        return refuse(imageFile, "its image is " + std::to_string(width) + " x " + std::to_string(height) +
                                     " pixels, not 16 x 16 tiles of whole pixels");
    }
    // An image of 128 x 256 pixels gives tiles of 8 x 16. The check above makes each side at least
    // 16 here, so a derived tile side is never 0 and the remainders below are defined.
    tileWidth = tileWidth == 0 ? width / CP437_GRID : tileWidth;
    tileHeight = tileHeight == 0 ? height / CP437_GRID : tileHeight;
    // A tile larger than the image is refused here too, as the remainder is then the image's own
    // side. At least one tile is therefore left.
    if (width % tileWidth != 0 || height % tileHeight != 0) {
        return refuse(imageFile, "its image is " + std::to_string(width) + " x " + std::to_string(height) +
                                     " pixels, not whole tiles of " + std::to_string(tileWidth) + " x " +
                                     std::to_string(tileHeight));
    }
    int decodedWidth = 0;
    int decodedHeight = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file's own channels, which the copy and tint count
    // on. The deleter frees the pixels on each way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &decodedWidth, &decodedHeight, &channels, 4),
        stbi_image_free);
    // The decoded size must equal the header's, because the copy below takes its length from the
    // header's width and height.
    if (!decoded || decodedWidth != width || decodedHeight != height) {
        const char* reason = stbi_failure_reason();
        return refuse(imageFile,
                      std::string("its PNG data is damaged (") + (reason != nullptr ? reason : "") + ")");
    }
    // The cast comes first so that the whole product is computed as size_t rather than int.
    m_pixels.assign(decoded.get(), decoded.get() + static_cast<std::size_t>(width) * height * 4);
    if (colors == TileColors::TINTED) {
        tint(m_pixels);
    }
    m_imageFile = imageFile;
    m_colors = colors;
    m_tileWidth = tileWidth;
    m_tileHeight = tileHeight;
    m_imageWidth = width;
    m_imageHeight = height;
    m_columns = width / tileWidth;
    // Only whole tiles exist, so 128 x 256 pixels in tiles of 8 x 16 make 16 columns and 16 * 16 =
    // 256 tiles.
    m_tileCount = m_columns * (height / tileHeight);
    return 0;
}

int Tileset::takeMap(const std::vector<TileMapping>& map, const std::string& source) {
    // The whole map is checked before any of it is stored, so tileOf cannot return a tile the
    // image lacks.
    for (const TileMapping& mapping : map) {
        if (mapping.second < 0 || mapping.second >= m_tileCount) {
            char codePoint[16];
            std::snprintf(codePoint, sizeof codePoint, "U+%04lX", static_cast<unsigned long>(mapping.first));
            const std::string fault = source + " gives " + codePoint + " tile " +
                                      std::to_string(mapping.second) + ", but the image has tiles 0 to " +
                                      std::to_string(m_tileCount - 1);
            // Copied because clear wipes m_imageFile, which the message still needs.
            const std::string file = m_imageFile;
            clear();
            return refuse(file, fault);
        }
    }
    // Sorted by code point and kept only once each, the last mapping given winning.
    m_map.clear();
    // Reversing puts the last mapping given first, the stable sort keeps that order among equals,
    // and unique keeps the first of each run. With A to 3 and later A to 7, the order becomes 7, 3
    // and 7 stays.
    for (auto mapping = map.rbegin(); mapping != map.rend(); ++mapping) {
        m_map.push_back(*mapping);
    }
    std::stable_sort(m_map.begin(), m_map.end(),
                     [](const TileMapping& a, const TileMapping& b) { return a.first < b.first; });
    m_map.erase(std::unique(m_map.begin(), m_map.end(),
                            [](const TileMapping& a, const TileMapping& b) { return a.first == b.first; }),
                m_map.end());
    // Reset first, because tileOf returns this member on a miss: -1 then shows that the map has no
    // question mark, and the replacement character is tried. With neither, it stays -1.
    m_fallbackTile = -1;
    m_fallbackTile = tileOf(U'?');
    if (m_fallbackTile < 0) {
        m_fallbackTile = tileOf(REPLACEMENT_CHARACTER);
    }
    return 0;
}

int Tileset::loadCp437(const std::string& imageFile, TileColors colors) {
    if (loadImage(imageFile, 0, 0, colors) != 0) {
        return -1;
    }
    return takeMap(cp437Map(), "code page 437");
}

int Tileset::loadMapped(const std::string& imageFile, int tileWidth, int tileHeight,
                        const std::vector<TileMapping>& map, TileColors colors) {
    // A side of 0 has to be refused here, since loadImage would take it as a request for the 16 x
    // 16 grid.
    if (tileWidth < 1 || tileHeight < 1 || tileWidth > MOST_TILESET_PIXELS_A_SIDE ||
        tileHeight > MOST_TILESET_PIXELS_A_SIDE) {
        clear();
        return refuse(imageFile, "tiles of " + std::to_string(tileWidth) + " x " +
                                     std::to_string(tileHeight) + " pixels are asked for; a side has 1 to " +
                                     std::to_string(MOST_TILESET_PIXELS_A_SIDE));
    }
    if (loadImage(imageFile, tileWidth, tileHeight, colors) != 0) {
        return -1;
    }
    return takeMap(map, "the map");
}

int Tileset::loadMapped(const std::string& imageFile, const std::string& mapFile, TileColors colors) {
    // Cleared here as well, because a bad map returns before loadImage gets to do it.
    clear();
    DataFile file;
    std::string text;
    if (file.open(mapFile, TILE_MAP_FILE_LIMIT, "tile map") != 0 || file.readAll(text) != 0) {
        return refuse(imageFile, "its map " + mapFile + " cannot be read: " + file.failure());
    }
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<TileMapping> map;
    const std::string fault = parseMap(text, tileWidth, tileHeight, map);
    if (!fault.empty()) {
        return refuse(imageFile, "its map " + mapFile + ": " + fault);
    }
    // A parsed map has sides of at least 1, so loadImage uses them as given.
    if (loadImage(imageFile, tileWidth, tileHeight, colors) != 0) {
        return -1;
    }
    return takeMap(map, "its map " + mapFile);
}

// Binary search, which depends on takeMap having sorted the map by code point. An unmapped code
// point gets the fallback tile, or -1 when there is none, so callers must be ready for -1.
int Tileset::tileOf(char32_t codePoint) const {
    const auto found =
        std::lower_bound(m_map.begin(), m_map.end(), TileMapping(codePoint, -1),
                         [](const TileMapping& a, const TileMapping& b) { return a.first < b.first; });
    return found != m_map.end() && found->first == codePoint ? found->second : m_fallbackTile;
}

} // namespace zn
