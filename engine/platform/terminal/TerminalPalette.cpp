/*
 * Reduces 24-bit colours to what a terminal of a given depth can show, and spells the result as
 * escape sequence parameters. The depth chosen at construction decides both how codeOf() encodes a
 * colour and how parametersOf() reads the code, so a code only has meaning for a palette of the
 * same depth. Nearness is the squared distance in RGB, and on a tie the candidate tried first
 * stays.
 */
#include "platform/terminal/TerminalPalette.h"

#include <cstring>

namespace zn {

namespace {

struct Rgb {
    int red;
    int green;
    int blue;
};

// The 16 colours as xterm shows them by default: the eight normal ones, then the eight bright ones.
const Rgb SIXTEEN_COLORS[16] = {{0, 0, 0},       {205, 0, 0},   {0, 205, 0},   {205, 205, 0},
                                {0, 0, 238},     {205, 0, 205}, {0, 205, 205}, {229, 229, 229},
                                {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// The levels of each primary in the 256-colour palette's 6 x 6 x 6 cube (indexes 16 to 231).
const int CUBE_LEVELS[6] = {0, 95, 135, 175, 215, 255};

// The root is left out because it would not change which colour is nearer. The largest result, 3 *
// 255 * 255 = 195075, fits an int.
int squaredDistance(const Rgb& a, const Rgb& b) {
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

bool endsWith(const char* text, const char* end) {
    const std::size_t length = std::strlen(text);
    const std::size_t endLength = std::strlen(end);
    // The length test must come first, or the pointer could start before the text. For
    // "xterm-256color" the comparison starts at offset 14 - 9 = 5.
    return length >= endLength && std::strcmp(text + length - endLength, end) == 0;
}

int nearestOfSixteen(const Rgb& color) {
    int best = 0;
    for (int index = 1; index < 16; ++index) {
        if (squaredDistance(color, SIXTEEN_COLORS[index]) < squaredDistance(color, SIXTEEN_COLORS[best])) {
            best = index;
        }
    }
    return best;
}

// Returns the index of the level, not its value. 47 gives 0 (47 away from 0, 48 from 95), while 48
// gives 1.
int nearestCubeLevel(int value) {
    int best = 0;
    for (int level = 1; level < 6; ++level) {
        const int distance = value - CUBE_LEVELS[level];
        const int bestDistance = value - CUBE_LEVELS[best];
        if (distance * distance < bestDistance * bestDistance) {
            best = level;
        }
    }
    return best;
}

// The nearest of the cube's colours and of the 24 greys (8 to 238 in steps of 10, indexes 232 to 255).
int nearestOf256(const Rgb& color) {
    // The squared distance is a sum of one term per primary, so the nearest level of each primary
    // alone gives the nearest cube colour.
    const int red = nearestCubeLevel(color.red);
    const int green = nearestCubeLevel(color.green);
    const int blue = nearestCubeLevel(color.blue);
    const Rgb cube{CUBE_LEVELS[red], CUBE_LEVELS[green], CUBE_LEVELS[blue]};
    // Adding 5 rounds the average to the nearest step. For (100, 100, 100) that is 97 / 10 = 9, a
    // grey of 98; it beats the cube's 95, so the result is 232 + 9 = 241.
    int grey = ((color.red + color.green + color.blue) / 3 - 8 + 5) / 10;
    // White gives step 25, which is held to 23 (a grey of 238); the cube's exact 255 then wins
    // with index 231.
    grey = grey < 0 ? 0 : (grey > 23 ? 23 : grey);
    const int greyLevel = 8 + 10 * grey;
    const Rgb greyColor{greyLevel, greyLevel, greyLevel};
    if (squaredDistance(color, greyColor) < squaredDistance(color, cube)) {
        return 232 + grey;
    }
    return 16 + 36 * red + 6 * green + blue;
}

} // namespace

TerminalPalette::Depth TerminalPalette::depthOf(const char* term, const char* colorTerm) {
    // COLORTERM is looked at first, so "truecolor" wins even when TERM ends in "-256color".
    if (colorTerm != nullptr &&
        (std::strcmp(colorTerm, "truecolor") == 0 || std::strcmp(colorTerm, "24bit") == 0)) {
        return Depth::TRUE_COLOR;
    }
    if (term != nullptr && endsWith(term, "-256color")) {
        return Depth::PALETTE_256;
    }
    return Depth::SIXTEEN;
}

TerminalPalette::TerminalPalette(Depth depth) : m_depth(depth) {}

std::uint32_t TerminalPalette::codeOf(DrawingColor color) const {
    // Alpha is not part of the code: colours that differ only in alpha get the same one.
    const Rgb rgb{color.red, color.green, color.blue};
    switch (m_depth) {
    case Depth::TRUE_COLOR:
        return (static_cast<std::uint32_t>(color.red) << 16) |
               (static_cast<std::uint32_t>(color.green) << 8) | color.blue;
    case Depth::PALETTE_256:
        return static_cast<std::uint32_t>(nearestOf256(rgb));
    case Depth::SIXTEEN:
        break;
    }
    return static_cast<std::uint32_t>(nearestOfSixteen(rgb));
}

std::string TerminalPalette::parametersOf(std::uint32_t code, bool background) const {
    switch (m_depth) {
    case Depth::TRUE_COLOR:
        return std::string(background ? "48;2;" : "38;2;") + std::to_string((code >> 16) & 0xFF) + ";" +
               std::to_string((code >> 8) & 0xFF) + ";" + std::to_string(code & 0xFF);
    case Depth::PALETTE_256:
        return std::string(background ? "48;5;" : "38;5;") + std::to_string(code);
    case Depth::SIXTEEN:
        break;
    }
    // Codes 0 to 7 use the bases 30 and 40, codes 8 to 15 the bright bases 90 and 100. Code 9 is
    // 90 + 1 = 91 as foreground and 101 as background.
    const unsigned int base = code < 8 ? (background ? 40 : 30) : (background ? 100 : 90);
    return std::to_string(base + code % 8);
}

} // namespace zn
