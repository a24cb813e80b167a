#pragma once

#include "platform/CellBatch.h"
#include "zn/Tileset.h"

#include <cstdint>
#include <vector>

namespace zn {

/// The texture number that CellBatch::useTexture() is given for quads drawn from the tileset, apart from
/// every number a platform gives its font's textures.
const unsigned int TILESET_TEXTURE = 0xFFFFFFFFu;

/// Where a tileset's tiles lie in the texture a platform draws them from, and how a cell's tile is added to
/// a frame. The texture is the tileset's image below a strip of 4 rows whose first 4 x 4 pixels are opaque
/// white, so that the solid fills a batch samples at the font's white texels (near (1, 1) or (2, 2)) sample
/// white here too, whichever texture is chosen when they are added.
class TileAtlas {
public:
    /// The rows above the image.
    static constexpr int STRIP_ROWS = 4;

    /// The atlas of no tiles.
    TileAtlas() = default;
    /// The atlas of the tileset's tiles.
    explicit TileAtlas(const Tileset& tileset);

    /// The texture's size, in pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// The texture's pixels, four bytes each (red, green, blue, alpha), row by row from the top.
    static std::vector<std::uint8_t> pixelsOf(const Tileset& tileset);
    /// Adds the tile numbered `tile` stretched over `cell`: in `color` for tinted tiles, in white (so in
    /// their own colours) for kept ones. A tile beyond the atlas adds nothing.
    void addTile(CellBatch& batch, const PixelRect& cell, int tile, DrawingColor color) const;

private:
    int m_width = 0;
    int m_height = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    int m_columns = 0;
    int m_tileCount = 0;
    bool m_kept = false;
};

} // namespace zn
