// Writes Dungeon's art at build time, so that no picture is kept in the sources:
// - dungeon-tiles.png and dungeon-tiles.map: a tileset of the glyphs Dungeon draws, rendered from a TrueType
//   font as white on transparent pixels, one 10 x 20 tile each (the size of Dungeon's cells), sixteen to a
//   row, with the map from each code point to its tile;
// - sprites/emblem.xp: a REXPaint image of two layers, a framed plaque below and the game's name above it on
//   cells that are otherwise transparent.
//     dungeon_art FONT.ttf OUTPUT_FOLDER
#include <zlib.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const int TILE_WIDTH = 10;
const int TILE_HEIGHT = 20;
const int COLUMNS = 16;

// Every code point Dungeon draws: printable ASCII, the walls' box drawing, the floor's dot, shades and
// blocks for the banner and the emblem, and '?' (among the ASCII), which stands in for any other.
std::vector<char32_t> repertoire() {
    std::vector<char32_t> codePoints;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        codePoints.push_back(c);
    }
    for (char32_t c : {0x00B7, 0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524,
                       0x252C, 0x2534, 0x253C, 0x2550, 0x2551, 0x2554, 0x2557, 0x255A, 0x255D,
                       0x25A1, 0x2591, 0x2592, 0x2593, 0x2588, 0x25A0, 0x2665}) {
        codePoints.push_back(c);
    }
    return codePoints;
}

// Draws the glyph's coverage as the alpha of white pixels into its tile, stretched so that the font's advance
// fills the tile's width and its ascent and descent its height: box drawing then meets across cells.
void renderGlyph(const stbtt_fontinfo& font, char32_t codePoint, int tile, int imageWidth,
                 std::vector<std::uint8_t>& rgba) {
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    int advance = 0;
    int bearing = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    stbtt_GetCodepointHMetrics(&font, static_cast<int>(codePoint), &advance, &bearing);
    const float scaleY = static_cast<float>(TILE_HEIGHT) / static_cast<float>(ascent - descent);
    const float scaleX = static_cast<float>(TILE_WIDTH) / static_cast<float>(advance);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetCodepointBitmapBox(&font, static_cast<int>(codePoint), scaleX, scaleY, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    if (width <= 0 || height <= 0) {
        return;
    }
    std::vector<unsigned char> glyph(static_cast<std::size_t>(width) * height);
    stbtt_MakeCodepointBitmap(&font, glyph.data(), width, height, width, scaleX, scaleY,
                              static_cast<int>(codePoint));
    const int baseline = static_cast<int>(std::lround(ascent * scaleY));
    const int left = tile % COLUMNS * TILE_WIDTH;
    const int top = tile / COLUMNS * TILE_HEIGHT;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int inTileX = x0 + x;
            const int inTileY = baseline + y0 + y;
            if (inTileX < 0 || inTileX >= TILE_WIDTH || inTileY < 0 || inTileY >= TILE_HEIGHT) {
                continue;
            }
            const std::size_t at =
                (static_cast<std::size_t>(top + inTileY) * imageWidth + left + inTileX) * 4;
            rgba[at] = rgba[at + 1] = rgba[at + 2] = 255;
            rgba[at + 3] = glyph[static_cast<std::size_t>(y) * width + x];
        }
    }
}

bool writeTileset(const std::string& fontFile, const std::string& folder) {
    std::ifstream in(fontFile, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    stbtt_fontinfo font;
    if (bytes.empty() || !stbtt_InitFont(&font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        std::fprintf(stderr, "dungeon_art: %s is not a font it can read\n", fontFile.c_str());
        return false;
    }
    const std::vector<char32_t> codePoints = repertoire();
    const int rows = (static_cast<int>(codePoints.size()) + COLUMNS - 1) / COLUMNS;
    const int width = COLUMNS * TILE_WIDTH;
    const int height = rows * TILE_HEIGHT;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    std::ofstream map(folder + "/dungeon-tiles.map");
    map << "# Dungeon's tiles: " << TILE_WIDTH << " x " << TILE_HEIGHT << " pixels, sixteen to a row.\n";
    map << "tiles " << TILE_WIDTH << " " << TILE_HEIGHT << "\n";
    for (std::size_t tile = 0; tile < codePoints.size(); ++tile) {
        renderGlyph(font, codePoints[tile], static_cast<int>(tile), width, rgba);
        char line[32];
        std::snprintf(line, sizeof line, "U+%04X %zu\n", static_cast<unsigned>(codePoints[tile]), tile);
        map << line;
    }
    const std::string png = folder + "/dungeon-tiles.png";
    return stbi_write_png(png.c_str(), width, height, 4, rgba.data(), width * 4) != 0 && map.good();
}

// REXPaint's cells are code page 437 glyph codes: these are the few the emblem uses.
enum Cp437 : std::uint32_t {
    LIGHT_SHADE = 0xB0,
    MEDIUM_SHADE = 0xB1,
    DARK_SHADE = 0xB2,
    DOUBLE_VERTICAL = 0xBA,
    DOUBLE_DOWN_LEFT = 0xBB,
    DOUBLE_UP_LEFT = 0xBC,
    DOUBLE_UP_RIGHT = 0xC8,
    DOUBLE_DOWN_RIGHT = 0xC9,
    DOUBLE_HORIZONTAL = 0xCD,
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

struct Cell {
    std::uint32_t code;
    Rgb foreground;
    Rgb background;
};

const Rgb GOLD{255, 210, 127};
const Rgb BROWN{42, 30, 18};
const Rgb EMBER{255, 240, 200};
const Rgb RUST{120, 45, 20};
// The background that REXPaint takes for "nothing here": the layer below shows.
const Rgb TRANSPARENT{255, 0, 255};

const int EMBLEM_WIDTH = 24;
const int EMBLEM_HEIGHT = 3;

Cell plaqueCell(int x, int y) {
    const bool top = y == 0;
    const bool bottom = y == EMBLEM_HEIGHT - 1;
    const bool left = x == 0;
    const bool right = x == EMBLEM_WIDTH - 1;
    std::uint32_t code = ' ';
    if ((top || bottom) && !left && !right) {
        code = DOUBLE_HORIZONTAL;
    } else if (left || right) {
        code = top      ? (left ? DOUBLE_DOWN_RIGHT : DOUBLE_DOWN_LEFT)
               : bottom ? (left ? DOUBLE_UP_RIGHT : DOUBLE_UP_LEFT)
                        : DOUBLE_VERTICAL;
    } else {
        const std::uint32_t shades[] = {DARK_SHADE, MEDIUM_SHADE, LIGHT_SHADE};
        const int fromEdge = std::min(x - 1, EMBLEM_WIDTH - 2 - x);
        code = fromEdge < 3 ? shades[fromEdge] : ' ';
    }
    return Cell{code, GOLD, BROWN};
}

// The name, on the top layer, over the plaque's middle; every other cell of the layer is transparent.
Cell nameCell(int x, int y) {
    const std::string name = " DUNGEON ";
    const int start = (EMBLEM_WIDTH - static_cast<int>(name.size())) / 2;
    if (y == 1 && x >= start && x < start + static_cast<int>(name.size())) {
        return Cell{static_cast<std::uint32_t>(name[x - start]), EMBER, RUST};
    }
    return Cell{0, EMBER, TRANSPARENT};
}

void putLittle(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void putLayer(std::string& out, Cell (*cellAt)(int, int)) {
    putLittle(out, EMBLEM_WIDTH);
    putLittle(out, EMBLEM_HEIGHT);
    // Column by column, as the format stores them.
    for (int x = 0; x < EMBLEM_WIDTH; ++x) {
        for (int y = 0; y < EMBLEM_HEIGHT; ++y) {
            const Cell cell = cellAt(x, y);
            putLittle(out, cell.code);
            out += {static_cast<char>(cell.foreground.red),   static_cast<char>(cell.foreground.green),
                    static_cast<char>(cell.foreground.blue),  static_cast<char>(cell.background.red),
                    static_cast<char>(cell.background.green), static_cast<char>(cell.background.blue)};
        }
    }
}

bool writeEmblem(const std::string& folder) {
    std::string contents;
    putLittle(contents, static_cast<std::uint32_t>(-1));
    putLittle(contents, 2);
    putLayer(contents, plaqueCell);
    putLayer(contents, nameCell);
    const std::string file = folder + "/sprites/emblem.xp";
    gzFile out = gzopen(file.c_str(), "wb9");
    if (out == nullptr) {
        return false;
    }
    const bool written = gzwrite(out, contents.data(), static_cast<unsigned>(contents.size())) ==
                         static_cast<int>(contents.size());
    return gzclose(out) == Z_OK && written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dungeon_art FONT.ttf OUTPUT_FOLDER\n");
        return 2;
    }
    if (!writeTileset(argv[1], argv[2]) || !writeEmblem(argv[2])) {
        std::fprintf(stderr, "dungeon_art: could not write the art into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
