#include "platform/desktop/SfmlTiles.h"

namespace zn {

bool SfmlTiles::load(const Tileset& tileset) {
    const TileAtlas atlas(tileset);
    const unsigned int most = sf::Texture::getMaximumSize();
    if (static_cast<unsigned int>(atlas.width()) > most || static_cast<unsigned int>(atlas.height()) > most ||
        !m_texture.create(static_cast<unsigned int>(atlas.width()),
                          static_cast<unsigned int>(atlas.height()))) {
        return false;
    }
    m_texture.update(TileAtlas::pixelsOf(tileset).data());
    // Pixel art stays crisp at every cell size, and no tile bleeds into its neighbour's edge.
    m_texture.setSmooth(false);
    m_atlas = atlas;
    return true;
}

} // namespace zn
