/*
 * Computes tileset images from a formula and encodes them as PNG in memory. tilesetPixels() takes
 * each pixel from tilePixel(), so a test can ask that same function what to expect at a place. The
 * PNG encoder's implementation is compiled into this source, and a program may hold it only once.
 */
#include "TilesetPicture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

const int GRID = 16;

// 0, 128 or 255: a diagonal stroke, a few half-covered pixels, nothing elsewhere; shifted by the tile.
std::uint8_t coverage(int tile, int x, int y) {
    // For tile 0, pixel (1, 2) sums to 3 and is full, (0, 1) has product 0 and is half covered,
    // and (1, 1) is empty.
    if ((x + y + tile) % 3 == 0) {
        return 255;
    }
    return (x * y + tile) % 5 == 0 ? 128 : 0;
}

void appendBytes(void* context, void* data, int size) {
    // Appending keeps the image whole however many pieces the encoder hands over.
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

} // namespace

TilePixel tilePixel(TilePattern pattern, int tile, int x, int y) {
    const std::uint8_t value = coverage(tile, x, y);
    switch (pattern) {
    case TilePattern::WHITE_ON_TRANSPARENT:
        return TilePixel{255, 255, 255, value};
    case TilePattern::WHITE_ON_BLACK:
        return TilePixel{value, value, value, 255};
    case TilePattern::COLOURED:
        break;
    }
    // Values wrap at 256: x = 9 gives 40 + 216 = 256, stored as 0.
    const auto channel = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
    return TilePixel{channel(tile), channel(40 + 24 * x), channel(200 - 20 * y),
                     static_cast<std::uint8_t>((x + tile) % 4 == 0 ? 0 : 255)};
}

std::vector<std::uint8_t> tilesetPixels(TilePattern pattern, int tileWidth, int tileHeight) {
    const int width = GRID * tileWidth;
    const int height = GRID * tileHeight;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With 8 x 8 tiles, pixel (17, 9) lies in tile 1 * 16 + 2 = 18, at (1, 1) within it.
            const int tile = (y / tileHeight) * GRID + x / tileWidth;
            const TilePixel pixel = tilePixel(pattern, tile, x % tileWidth, y % tileHeight);
            rgba.insert(rgba.end(), {pixel.red, pixel.green, pixel.blue, pixel.alpha});
        }
    }
    return rgba;
}

std::string pngOf(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string bytes;
    stbi_write_png_to_func(appendBytes, &bytes, width, height, 4, rgba.data(), width * 4);
    return bytes;
}

std::string tilesetPng(TilePattern pattern, int tileWidth, int tileHeight) {
    return pngOf(GRID * tileWidth, GRID * tileHeight, tilesetPixels(pattern, tileWidth, tileHeight));
}
