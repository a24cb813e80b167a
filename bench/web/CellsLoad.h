#pragma once

#include <zn/Object.h>

/// Draws a whole screen of cells every frame, all of them changed from the frame before (see
/// CellsLoadPage.cpp).
class CellsLoad : public zn::Object {
public:
    /// What each frame draws.
    enum class Mode { CELLS, FLOOR, CHARACTERS };

    explicit CellsLoad(Mode mode);
    int draw() override;

private:
    void drawCells();
    void drawCharacters();

    Mode m_mode;
    unsigned int m_frame = 0;
};
