#include "platform/desktop/SfmlCells.h"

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

void drawCellBatch(sf::RenderTarget& target, const sf::Texture& fontTexture, const CellBatch& batch,
                   std::size_t firstVertex) {
    const std::vector<CellBatch::Vertex>& vertices = batch.vertices();
    sf::RenderStates states;
    states.texture = &fontTexture;
    std::array<sf::Vertex, MOST_VERTICES_PER_DRAW> call;
    for (std::size_t start = firstVertex; start < vertices.size(); start += MOST_VERTICES_PER_DRAW) {
        const std::size_t count = std::min(MOST_VERTICES_PER_DRAW, vertices.size() - start);
        std::transform(vertices.begin() + static_cast<std::ptrdiff_t>(start),
                       vertices.begin() + static_cast<std::ptrdiff_t>(start + count), call.begin(), toSfml);
        target.draw(call.data(), count, sf::Triangles, states);
    }
}

} // namespace zn
