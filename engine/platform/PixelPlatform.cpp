#include "platform/PixelPlatform.h"

namespace zn {

void PixelPlatform::addCell(const Cell& cell) {
    if (cell.look == CellLook::CHARACTER) {
        // The picture is cleared to black before every frame: the background is black whatever the cell says.
        addBackground(m_grid.characterBackground(cell.column, cell.row));
        // A blank has no glyph geometry: it only clears its background.
        if (cell.codePoint != U' ') {
            const PixelRect at = m_grid.cell(cell.column, cell.row);
            addGlyph(at.left, at.top, static_cast<char>(cell.codePoint), cell.foreground);
        }
        return;
    }
    const PixelRect at = m_grid.cell(cell.column, cell.row);
    if (cell.background.alpha != 0) {
        addFill(at, cell.background);
    }
    addCellGlyph(at, cell.codePoint, cell.foreground);
}

void PixelPlatform::addOutline(const CellOutline& outline) {
    addPixelOutline(m_grid.outlined(outline), outline.color);
}

} // namespace zn
