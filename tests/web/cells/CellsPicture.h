#pragma once

#include <zn/Object.h>
#include <zn/Vector.h>

/// Draws the test page's cells every frame, at fixed places of the grid (the test reads them there):
/// - row 1: from column 2, full blocks in three RGB foregrounds, each on a background of its own, then three
///   blanks with only a background;
/// - row 4: a box of box-drawing lines from column 2 to 9, rows 4 to 6, in one colour;
/// - row 10: from column 2, every fourth column, glyphs alone with blank cells all round them: Latin-1
///   letters, box-drawing crossings, a block and a code point the font lacks (U+1F600), white on black;
/// - row 13: cells drawn over each other (see drawOverEachOther());
/// - the cell under the pointer: an orange background.
class CellsPicture : public zn::Object {
public:
    CellsPicture();
    int handleEvent(const zn::Event* event) override;
    int draw() override;

private:
    void drawOverEachOther();

    zn::Vector m_pointer{-1.0f, -1.0f};
};
