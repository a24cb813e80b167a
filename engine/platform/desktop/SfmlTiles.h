#pragma once

#include "platform/TileAtlas.h"

#include <SFML/Graphics/Texture.hpp>

namespace zn {

/// A tileset's tiles in an SFML texture, sampled at the nearest pixel, for the desktop's cells.
class SfmlTiles {
public:
    /// Uploads the tileset's atlas; false when the graphics driver cannot hold a texture of its size.
    bool load(const Tileset& tileset);
    /// Where the tiles lie in the texture.
    const TileAtlas& atlas() const { return m_atlas; }
    /// The texture, for the quads drawn from TILESET_TEXTURE.
    const sf::Texture& texture() const { return m_texture; }

private:
    TileAtlas m_atlas;
    sf::Texture m_texture;
};

} // namespace zn
