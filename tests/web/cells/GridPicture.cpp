/*
 * Covers the grid, whatever its current size, with cells whose glyph, foreground and fill all
 * derive from one number that mix() makes from the column and row, so no picture needs storing.
 */
#include "GridPicture.h"

#include <zn/Box.h>
#include <zn/DisplayManager.h>
#include <zn/Vector.h>

#include <cstdint>
#include <string>

namespace {

// UTF-32 holds one element per code point, so an index taken modulo size() lands on a whole glyph.
const std::u32string GLYPHS = U"@#.aMgjQ%&~éßЖΩ─│┼╬═║╔╝█▀▄▌▐░▒▓ \U0001F600";

// A number that changes with the cell, spread over all its bits.
std::uint32_t mix(int column, int row) {
    std::uint32_t value =
        static_cast<std::uint32_t>(column) * 73856093u ^ static_cast<std::uint32_t>(row) * 19349663u;
    value ^= value >> 13;
    value *= 0x5bd1e995u;
    return value ^ (value >> 15);
}

zn::DrawingColor colourOf(std::uint32_t value) {
    return zn::DrawingColor{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                            static_cast<std::uint8_t>(value >> 16), 255};
}

} // namespace

GridPicture::GridPicture(bool asQuads) : m_asQuads(asQuads) {
    setType("GridPicture");
    setSolidity(zn::Solidity::INTANGIBLE);
}

int GridPicture::draw() {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    if (m_asQuads) {
        display.drawBox(zn::Box(zn::Vector(-5.0f, -5.0f), 1.0f, 1.0f));
    }
    for (int row = 0; row < display.heightInCells(); ++row) {
        for (int column = 0; column < display.widthInCells(); ++column) {
            const std::uint32_t value = mix(column, row);
            // Fill channels stay within 0 to 63, while the foreground's have their top bit set and
            // are at least 128. Cell (0, 0) mixes to 0: no fill, and '@' in grey (128, 128, 128).
            zn::DrawingColor background = colourOf(value >> 7 & 0x3f3f3fu);
            if (value % 7 == 0) {
                background = zn::TRANSPARENT;
            } else if (value % 7 == 1) {
                background = zn::DrawingColor{0, 0, 0, 255};
            }
            display.drawCell(zn::Vector(static_cast<float>(column), static_cast<float>(row)),
                             GLYPHS[value % GLYPHS.size()], colourOf(value | 0x808080u), background);
        }
    }
    return 0;
}
