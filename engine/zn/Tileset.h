#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zn {

/// How a tileset's tiles take the colours of the cells they are drawn in.
enum class TileColors {
    /// A tile is coverage: each of its pixels covers the cell's background with the cell's foreground by its
    /// alpha times its luminance (0.30 red, 0.59 green, 0.11 blue), so that white glyphs on transparent
    /// pixels
    /// and white glyphs on black ones both draw in the cell's colours.
    TINTED,
    /// A tile keeps its own colours, drawn over the cell's background where it is not transparent; the
    /// cell's foreground is not used.
    KEPT,
};

/// The largest tileset file read, in bytes: 16 MiB.
const long long TILESET_FILE_LIMIT = 16LL << 20;
/// The most pixels a side of a tileset's image may have; the image's header is read, and its size checked,
/// before the image is decoded.
const int MOST_TILESET_PIXELS_A_SIDE = 4096;
/// The largest tile map file read, in bytes: 1 MiB.
const long long TILE_MAP_FILE_LIMIT = 1LL << 20;

/// A code point and the tile that draws it, tiles numbered from 0 at the image's top-left, row by row.
using TileMapping = std::pair<char32_t, int>;

/// A picture of tiles, read from a PNG image, that cells can be drawn with instead of the font's glyphs
/// (DisplayManager::setTileset()): each tile is stretched over its whole cell, sampled at the nearest pixel,
/// so that pixel art stays crisp at every cell size. Tiles are found by code point: a tileset in code page
/// 437's layout (the common 16 x 16 grid; Cp437.h), or one whose map names the tile of each code point. A
/// code point with no tile of its own is drawn with the tile of '?', or of U+FFFD, when the tileset has
/// one; otherwise with the font.
///
/// A map file is UTF-8 text, a line each: "tiles WIDTH HEIGHT" first (the tiles' size in pixels), then a
/// line "U+XXXX TILE" for each code point mapped (its hexadecimal value, then its tile's decimal number);
/// blank lines and lines starting with '#' are skipped. Every fault (a file missing, not a PNG, an image
/// too large, sides that are not whole numbers of tiles, a line that is not one of those, a tile beyond
/// the image) is written to the log with the file, and the line when there is one, and nothing is loaded.
class Tileset {
public:
    /// No tiles.
    Tileset() = default;

    /// Reads the PNG image as 16 x 16 tiles in code page 437's order; its sides must be multiples of 16.
    /// 0, or -1 after writing why to the log; the tileset is then empty.
    int loadCp437(const std::string& imageFile, TileColors colors);
    /// Reads the PNG image as tiles of the size that the map file gives, each mapped code point drawn with
    /// its tile. 0, or -1 after writing why; the tileset is then empty.
    int loadMapped(const std::string& imageFile, const std::string& mapFile, TileColors colors);
    /// Reads the PNG image as tiles of `tileWidth` x `tileHeight` pixels, each code point of `map` drawn with
    /// its tile (a later mapping of the same code point replaces an earlier one). 0, or -1 after writing
    /// why; the tileset is then empty.
    int loadMapped(const std::string& imageFile, int tileWidth, int tileHeight,
                   const std::vector<TileMapping>& map, TileColors colors);

    /// Whether tiles were loaded.
    bool isLoaded() const { return m_tileWidth > 0; }
    /// The tile that draws the code point: its own, else the tile of '?' or U+FFFD; -1 when there is none of
    /// them, or nothing is loaded.
    int tileOf(char32_t codePoint) const;
    /// The image file the tiles were read from.
    const std::string& imageFile() const { return m_imageFile; }
    /// How the tiles take the cells' colours.
    TileColors colors() const { return m_colors; }
    /// The width of a tile, in pixels.
    int tileWidth() const { return m_tileWidth; }
    /// The height of a tile, in pixels.
    int tileHeight() const { return m_tileHeight; }
    /// The number of tiles in a row of the image.
    int columns() const { return m_columns; }
    /// The number of tiles in the image.
    int tileCount() const { return m_tileCount; }
    /// The image's width, in pixels.
    int imageWidth() const { return m_imageWidth; }
    /// The image's height, in pixels.
    int imageHeight() const { return m_imageHeight; }
    /// The image, four bytes a pixel (red, green, blue, alpha), row by row from the top. Tinted tiles are
    /// held as white pixels whose alpha is their coverage, so that drawing them in a colour is a product.
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }

private:
    /// Reads and decodes the image, and cuts it into tiles of the size given; 0, or -1 after writing why.
    int loadImage(const std::string& imageFile, int tileWidth, int tileHeight, TileColors colors);
    /// Takes the map, each tile checked against the image; 0, or -1 after writing why.
    int takeMap(const std::vector<TileMapping>& map, const std::string& source);
    /// Forgets everything loaded; -1, for the caller to return.
    int clear();

    std::string m_imageFile;
    TileColors m_colors = TileColors::TINTED;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    int m_columns = 0;
    int m_tileCount = 0;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    std::vector<std::uint8_t> m_pixels;
    /// The mapped code points, sorted, with their tiles.
    std::vector<TileMapping> m_map;
    int m_fallbackTile = -1;
};

} // namespace zn
