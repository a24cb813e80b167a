#pragma once

#include "platform/CellBatch.h"
#include "platform/GlyphFit.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

namespace zn {

/// The rectangle of SFML's font texture that is opaque white: the 2 x 2 square SFML keeps at its top-left
/// corner, sampled at its centre so that smoothing keeps it pure white.
extern const PixelRect SFML_WHITE_TEXELS;

/// A code point's glyph fitted into a cell by the glyph-fit rule: the font's page it is drawn from (its
/// character size), the rectangle of the picture it covers, and the texels of that page stretched over it.
struct FittedGlyph {
    unsigned int characterSize;
    PixelRect quad;
    PixelRect texels;

    /// Whether any of it is drawn.
    bool shows() const { return quad.width > 0.0f && quad.height > 0.0f; }
};

/// The font's bold glyph of `codePoint` fitted into `cell`, `metrics` being the font's own measures.
FittedGlyph fitFontGlyph(const sf::Font& font, const FontMetrics& metrics, char32_t codePoint,
                         const PixelRect& cell);

/// Draws the batch's vertices from `firstVertex` on with SFML, in the order they were added, a few dozen
/// quads to a draw call. The batch's textures are the font's pages, numbered by their character size;
/// quads added before any texture was chosen are drawn from the page of `characterSize`, and those of
/// TILESET_TEXTURE from `tiles` (none drawn without it).
void drawCellBatch(sf::RenderTarget& target, const sf::Font& font, unsigned int characterSize,
                   const CellBatch& batch, std::size_t firstVertex, const sf::Texture* tiles = nullptr);

} // namespace zn
