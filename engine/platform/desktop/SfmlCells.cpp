#include "platform/desktop/SfmlCells.h"

#include "platform/TileAtlas.h"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <array>

namespace zn {

namespace {

// The most vertices one draw call takes: 32 quads. Mesa's software renderer spends time on each draw call
// that grows faster than its vertices do; a full changing screen drawn in calls of this size takes less
// than half the time on the drawing thread that it takes in one call, and smaller calls gain nothing more.
const std::size_t MOST_VERTICES_PER_DRAW = 6 * 32;

sf::Vertex toSfml(const CellBatch::Vertex& vertex) {
    const DrawingColor& color = vertex.color;
    return sf::Vertex(sf::Vector2f(vertex.x, vertex.y),
                      sf::Color(color.red, color.green, color.blue, color.alpha),
                      sf::Vector2f(vertex.u, vertex.v));
}

} // namespace

const PixelRect SFML_WHITE_TEXELS{1.0f, 1.0f, 0.0f, 0.0f};

FittedGlyph fitFontGlyph(const sf::Font& font, const FontMetrics& metrics, char32_t codePoint,
                         const PixelRect& cell) {
    const unsigned int size = cellCharacterSize(metrics, cell.width, cell.height);
    const sf::Glyph& glyph = font.getGlyph(codePoint, size, true);
    const sf::IntRect& texture = glyph.textureRect;
    // SFML's bounds are the glyph's before it is emboldened; the bold bitmap is wider to the right and taller
    // upwards, by what the texture holds beyond the bounds.
    const float taller = static_cast<float>(texture.height) - glyph.bounds.height;
    const PixelRect ink{glyph.bounds.left, glyph.bounds.top - taller, static_cast<float>(texture.width),
                        static_cast<float>(texture.height)};
    const GlyphPlacement placed = fitGlyphInCell(metrics, size, codePoint, ink, cell);
    return FittedGlyph{size, placed.quad,
                       PixelRect{static_cast<float>(texture.left) + placed.ink.left,
                                 static_cast<float>(texture.top) + placed.ink.top, placed.ink.width,
                                 placed.ink.height}};
}

void drawCellBatch(sf::RenderTarget& target, const sf::Font& font, unsigned int characterSize,
                   const CellBatch& batch, std::size_t firstVertex, const sf::Texture* tiles) {
    const std::vector<CellBatch::Vertex>& vertices = batch.vertices();
    const std::vector<CellBatch::TextureRun>& runs = batch.textureRuns();
    sf::RenderStates states;
    std::array<sf::Vertex, MOST_VERTICES_PER_DRAW> call;
    std::size_t start = firstVertex;
    // The run that holds `start`: the last one to begin at or before it, or the first of all.
    auto run = std::upper_bound(
        runs.begin(), runs.end(), start,
        [](std::size_t vertex, const CellBatch::TextureRun& each) { return vertex < each.firstVertex; });
    if (run != runs.begin()) {
        --run;
    }
    while (start < vertices.size()) {
        const bool fromTiles = run != runs.end() && run->texture == TILESET_TEXTURE;
        states.texture =
            fromTiles ? tiles : &font.getTexture(run == runs.end() ? characterSize : run->texture);
        const auto next = run == runs.end() ? runs.end() : std::next(run);
        const std::size_t end = next == runs.end() ? vertices.size() : next->firstVertex;
        if (states.texture == nullptr) {
            start = end;
        }
        for (; start < end; start += std::min(MOST_VERTICES_PER_DRAW, end - start)) {
            const std::size_t count = std::min(MOST_VERTICES_PER_DRAW, end - start);
            std::transform(vertices.begin() + static_cast<std::ptrdiff_t>(start),
                           vertices.begin() + static_cast<std::ptrdiff_t>(start + count), call.begin(),
                           toSfml);
            target.draw(call.data(), count, sf::Triangles, states);
        }
        run = next;
    }
}

} // namespace zn
