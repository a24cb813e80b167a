#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Tileset images for tests, made from a formula so that every pixel of every tile is known: 16 x 16 tiles of
// `tileWidth` x `tileHeight` pixels in code page 437's order, each tile unlike the others.

// What the tiles' pixels are.
enum class TilePattern {
    // White glyph pixels on transparent ones, with some half covered.
    WHITE_ON_TRANSPARENT,
    // The same coverage as grey levels on opaque black.
    WHITE_ON_BLACK,
    // Colours of their own, with some pixels transparent.
    COLOURED,
};

// One pixel of the tile: red, green, blue, alpha.
struct TilePixel {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
};

// The pixel (x, y) of tile `tile`.
TilePixel tilePixel(TilePattern pattern, int tile, int x, int y);

// The whole image of 16 x 16 tiles, four bytes a pixel, row by row.
std::vector<std::uint8_t> tilesetPixels(TilePattern pattern, int tileWidth, int tileHeight);

// The bytes of a PNG file of the RGBA pixels.
std::string pngOf(int width, int height, const std::vector<std::uint8_t>& rgba);

// The bytes of a PNG file of 16 x 16 tiles of the pattern.
std::string tilesetPng(TilePattern pattern, int tileWidth, int tileHeight);
