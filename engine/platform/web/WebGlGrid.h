#pragma once

#include "platform/CellGrid.h"
#include "platform/GlyphSlots.h"
#include "platform/Pixels.h"
#include "platform/web/WebGlCells.h"

#include <GLES2/gl2.h>

#include <cstdint>

namespace zn {

/// Draws a CellGrid with one quad over the whole canvas, whatever the number of cells: the cells go to WebGL
/// as a small texture (CellGrid's texels), and a fragment shader finds each pixel's cell, its colours and
/// its glyph in an atlas of glyphs already fitted into cells, as the desktop's ShaderCells does: each slot
/// drawn by the same quad that would draw the glyph in its cell.
///
/// Draws a picture only at its own size, filling the canvas.
class WebGlGrid {
public:
    WebGlGrid() = default;
    ~WebGlGrid();
    WebGlGrid(const WebGlGrid&) = delete;
    WebGlGrid& operator=(const WebGlGrid&) = delete;

    /// Makes the shader and the textures in the current WebGL context; false when WebGL refuses.
    bool prepare();
    /// Where the slot of the code point in a cell of `grid` of the size of `spot`'s pixels is noted, the
    /// atlas being made for the grid's cells first if need be: GlyphSlots::UNKNOWN until fillSlot(). Null
    /// when the atlas has no slots for such cells.
    std::uint32_t* knownSlot(const CellGrid& grid, char32_t codePoint, const CellGrid::Spot& spot);
    /// Takes the next slot and draws into it, with `cells`, the glyph that covers `quad` (from the cell's
    /// first pixel) with `texels` of the font's atlas numbered `texture`; false when the atlas is full.
    bool fillSlot(WebGlCells& cells, unsigned int texture, const PixelRect& quad, const PixelRect& texels,
                  std::uint32_t& slot);
    /// Draws the whole picture of `grid` into the canvas.
    void draw(const CellGrid& grid);

private:
    GLuint m_program = 0;
    GLuint m_buffer = 0;
    GLuint m_cells = 0;
    GLuint m_atlas = 0;
    GLuint m_atlasFrame = 0;
    int m_cellsWidth = 0;
    int m_cellsHeight = 0;
    float m_atlasCellWidth = 0.0f;
    float m_atlasCellHeight = 0.0f;
    bool m_atlasReady = false;
    GlyphSlots m_slots;
};

} // namespace zn
