/*
 * Draws cells whose glyphs and colours are computed from their position and a frame counter, so
 * every run repeats the same sequence of pictures. Each draw call advances the counter, then
 * follows the mode fixed at construction: a single full block, the display's whole grid, or a
 * fixed block of characters in named colours.
 */
#include "CellsLoad.h"

#include <zn/DisplayManager.h>
#include <zn/Vector.h>

namespace {

// Glyphs of every kind a cell game draws: letters, box drawing, blocks and shades, accented letters.
const char32_t GLYPHS[] = {U'@', U'#', U'.', U'─', U'│', U'┼', U'╬', U'█',
                           U'░', U'▒', U'é', U'ß', U'Ω', U'♥', U'k', U'~'};
const int GLYPH_COUNT = sizeof GLYPHS / sizeof GLYPHS[0];
const char CHARACTERS[] = "@#.+*-|=abcdefghijklmnopqrstuvwxyz0123456789";
// Leaves out the string's terminating null, so it is never picked as a character.
const int CHARACTER_COUNT = sizeof CHARACTERS - 1;

// A number that changes with the cell and the frame, spread over all its bits.
unsigned int mix(unsigned int column, unsigned int row, unsigned int frame) {
    unsigned int value = column * 73856093u ^ row * 19349663u ^ frame * 83492791u;
    // The shifts fold high bits into the low ones, which matter most: a remainder by the 16 glyphs
    // keeps just the lowest four bits.
    value ^= value >> 13;
    value *= 0x5bd1e995u;
    return value ^ (value >> 15);
}

zn::DrawingColor colourOf(unsigned int value) {
    return zn::DrawingColor{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                            static_cast<std::uint8_t>(value >> 16), 255};
}

} // namespace

CellsLoad::CellsLoad(Mode mode) : m_mode(mode) {
    setType("CellsLoad");
    setSolidity(zn::Solidity::INTANGIBLE);
}

int CellsLoad::draw() {
    // Counting before drawing makes the first frame 1; at 0 the floor's colour would be black.
    ++m_frame;
    if (m_mode == Mode::FLOOR) {
        zn::DisplayManager::instance().drawCell(zn::Vector(0.0f, 0.0f), U'█',
                                                colourOf(m_frame * 2654435761u));
    } else if (m_mode == Mode::CELLS) {
        drawCells();
    } else {
        drawCharacters();
    }
    return 0;
}

void CellsLoad::drawCells() {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    const auto rows = static_cast<unsigned int>(display.heightInCells());
    const auto columns = static_cast<unsigned int>(display.widthInCells());
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned int column = 0; column < columns; ++column) {
            const unsigned int value = mix(column, row, m_frame);
            // The foreground's components are at least 128 and the background's at most 63, so the
            // glyph stays distinct from its background.
            display.drawCell(zn::Vector(static_cast<float>(column), static_cast<float>(row)),
                             GLYPHS[value % GLYPH_COUNT], colourOf(value | 0x808080u),
                             colourOf(value >> 7 & 0x3f3f3fu));
        }
    }
}

void CellsLoad::drawCharacters() {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    for (unsigned int row = 0; row < 24; ++row) {
        for (unsigned int column = 0; column < 80; ++column) {
            const unsigned int value = mix(column, row, m_frame);
            // Gives colours 1 to 7, never 0: a value of 0x0900 shifts to 9, leaves 2 and picks 3.
            display.drawCell(zn::Vector(static_cast<float>(column), static_cast<float>(row)),
                             CHARACTERS[value % CHARACTER_COUNT],
                             static_cast<zn::Color>(1 + (value >> 8) % 7));
        }
    }
}
