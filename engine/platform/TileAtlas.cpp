/*
 * Builds the texture that holds a tileset below a white strip, and turns tile numbers into
 * rectangles of it. The constructor's sizes serve both jobs, so the pixels and the lookups agree
 * on where the image starts.
 */
#include "platform/TileAtlas.h"

#include <algorithm>

namespace zn {

// The width is at least 4 so that the white square fits even beside a narrower image.
TileAtlas::TileAtlas(const Tileset& tileset)
    : m_width(std::max(tileset.imageWidth(), STRIP_ROWS)), m_height(tileset.imageHeight() + STRIP_ROWS),
      m_tileWidth(tileset.tileWidth()), m_tileHeight(tileset.tileHeight()), m_columns(tileset.columns()),
      m_tileCount(tileset.tileCount()), m_kept(tileset.colors() == TileColors::KEPT) {}

std::vector<std::uint8_t> TileAtlas::pixelsOf(const Tileset& tileset) {
    const TileAtlas atlas(tileset);
    const std::size_t rowBytes = static_cast<std::size_t>(atlas.m_width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(atlas.m_height), 0);
    for (int y = 0; y < STRIP_ROWS; ++y) {
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * y), STRIP_ROWS * 4, 255);
    }
    const std::vector<std::uint8_t>& image = tileset.pixels();
    const std::size_t imageRow = static_cast<std::size_t>(tileset.imageWidth()) * 4;
    for (int y = 0; y < tileset.imageHeight(); ++y) {
        // Rows are copied one by one because the texture's may be longer than the image's; what is
        // left over stays transparent.
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(imageRow * y), imageRow,
                    pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * (y + STRIP_ROWS)));
    }
    return pixels;
}

void TileAtlas::addTile(CellBatch& batch, const PixelRect& cell, int tile, DrawingColor color) const {
    // This also keeps an atlas of no tiles from dividing by its 0 columns below.
    if (tile < 0 || tile >= m_tileCount) {
        return;
    }
    // With 4 columns of 16 x 16 tiles, tile 5 is at column 1, row 1: texel (16, 20), the strip
    // included.
    const PixelRect texels{static_cast<float>(tile % m_columns * m_tileWidth),
                           static_cast<float>(tile / m_columns * m_tileHeight + STRIP_ROWS),
                           static_cast<float>(m_tileWidth), static_cast<float>(m_tileHeight)};
    batch.useTexture(TILESET_TEXTURE);
    batch.addTexturedRect(cell, texels, m_kept ? DrawingColor{255, 255, 255, 255} : color);
}

} // namespace zn
