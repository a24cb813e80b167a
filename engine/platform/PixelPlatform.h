#pragma once

#include "platform/PixelGrid.h"
#include "platform/Pixels.h"
#include "platform/Platform.h"

namespace zn {

/// A platform that draws its picture in pixels (the desktop's, a web page's): it lays each cell out on its
/// PixelGrid as the cell's look asks, and draws the parts in its own way. Parts wholly outside the picture
/// are the platform's to leave out.
class PixelPlatform : public Platform {
public:
    /// Lays the cell out: for CellLook::CHARACTER its background, then (unless it is a space) its glyph; for
    /// CellLook::CODE_POINT its background (unless transparent), then its glyph fitted in the cell.
    void addCell(const Cell& cell) final;
    /// Outlines the rectangle of cells, a pixel outside it.
    void addOutline(const CellOutline& outline) final;

    /// Adds an opaque black rectangle to the frame.
    virtual void addBackground(const PixelRect& rect) = 0;
    /// Adds the font's bold glyph of the character, in `color`, laid out as a one-character text whose
    /// top-left corner is at (x, y).
    virtual void addGlyph(float x, float y, char ch, DrawingColor color) = 0;
    /// Adds a solid rectangle in `color`.
    virtual void addFill(const PixelRect& rect, DrawingColor color) = 0;
    /// Adds the glyph of the code point in `color`, fitted inside the cell `cell` by the glyph-fit rule
    /// (platform/GlyphFit.h); a code point the font lacks gets the replacement glyph.
    virtual void addCellGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color) = 0;
    /// Adds a 1-pixel outline just outside the rectangle.
    virtual void addPixelOutline(const PixelRect& rect, DrawingColor color) = 0;

protected:
    /// From now on cells are laid out for a window made with `settings`; a platform calls it as it opens one.
    void layOutCellsFor(const WindowSettings& settings) { m_grid = PixelGrid(settings); }

private:
    PixelGrid m_grid;
};

} // namespace zn
