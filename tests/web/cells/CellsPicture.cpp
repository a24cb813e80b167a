#include "CellsPicture.h"

#include <zn/DisplayManager.h>
#include <zn/EventMouse.h>

#include <cmath>

namespace {

const zn::DrawingColor FOREGROUNDS[] = {{20, 220, 140}, {250, 250, 10}, {90, 40, 200}};
const zn::DrawingColor BACKGROUNDS[] = {{200, 30, 60}, {10, 60, 120}, {128, 64, 0}};
const zn::DrawingColor LINES{120, 200, 255};
const zn::DrawingColor POINTER{255, 128, 0};
const zn::DrawingColor INK{255, 255, 255};
const zn::DrawingColor TRANSLUCENT{0, 0, 255, 128};

// The glyphs that stand alone on row 10, every fourth column from column 2.
const char32_t ALONE[] = {U'é', U'Ñ', U'ß', U'¿', U'┼', U'╬', U'█', U'@', U'\U0001F600'};

// The box of lines: its rows, from the top.
const char32_t* const BOX[] = {U"┌──────┐", U"│      │", U"└──────┘"};

void drawAt(float column, float row, char32_t codePoint, zn::DrawingColor foreground,
            zn::DrawingColor background = zn::TRANSPARENT) {
    zn::DisplayManager::instance().drawCell(zn::Vector(column, row), codePoint, foreground, background);
}

} // namespace

CellsPicture::CellsPicture() {
    setType("CellsPicture");
    setSolidity(zn::Solidity::INTANGIBLE);
    subscribe(zn::MOUSE_EVENT);
}

int CellsPicture::handleEvent(const zn::Event* event) {
    if (event->getType() == zn::MOUSE_EVENT) {
        m_pointer = static_cast<const zn::EventMouse*>(event)->getPosition();
        return 1;
    }
    return 0;
}

// Row 13: in column 2 a block, then a blank on a background over it; in column 4 a background, then a
// translucent one over it; in column 6 a background, then the character drawCell's character (with its black
// background a tenth of a cell down and to the left) over it.
void CellsPicture::drawOverEachOther() {
    drawAt(2.0f, 13.0f, U'█', FOREGROUNDS[0], BACKGROUNDS[0]);
    drawAt(2.0f, 13.0f, U' ', INK, BACKGROUNDS[1]);
    drawAt(4.0f, 13.0f, U' ', INK, BACKGROUNDS[0]);
    drawAt(4.0f, 13.0f, U' ', INK, TRANSLUCENT);
    drawAt(6.0f, 13.0f, U' ', INK, FOREGROUNDS[0]);
    zn::DisplayManager::instance().drawCell(zn::Vector(6.0f, 13.0f), '#', zn::Color::RED);
}

int CellsPicture::draw() {
    if (m_pointer.getX() >= 0.0f && m_pointer.getY() >= 0.0f) {
        drawAt(std::floor(m_pointer.getX()), std::floor(m_pointer.getY()), U' ', INK, POINTER);
    }
    for (int i = 0; i < 3; ++i) {
        drawAt(2.0f + static_cast<float>(i), 1.0f, U'█', FOREGROUNDS[i], BACKGROUNDS[i]);
        drawAt(5.0f + static_cast<float>(i), 1.0f, U' ', FOREGROUNDS[i], BACKGROUNDS[i]);
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; BOX[row][column] != 0; ++column) {
            drawAt(2.0f + static_cast<float>(column), 4.0f + static_cast<float>(row), BOX[row][column],
                   LINES);
        }
    }
    drawOverEachOther();
    float column = 2.0f;
    for (char32_t codePoint : ALONE) {
        drawAt(column, 10.0f, codePoint, INK);
        column += 4.0f;
    }
    return 0;
}
