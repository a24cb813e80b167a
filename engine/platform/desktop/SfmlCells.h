#pragma once

#include "platform/CellBatch.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace zn {

/// The rectangle of SFML's font texture that is opaque white: the 2 x 2 square SFML keeps at its top-left
/// corner, sampled at its centre so that smoothing keeps it pure white.
extern const PixelRect SFML_WHITE_TEXELS;

/// Draws the batch's vertices from `firstVertex` on with SFML, textured by the font's texture, in the order
/// they were added, a few dozen quads to a draw call.
void drawCellBatch(sf::RenderTarget& target, const sf::Texture& fontTexture, const CellBatch& batch,
                   std::size_t firstVertex);

} // namespace zn
