#include "platform/desktop/CellBatch.h"

#include <SFML/Graphics/RenderStates.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zn {

namespace {

// Texture coordinates inside the 2 x 2 opaque white square at the font texture's top-left corner; the
// centre of the square samples pure white even with smoothing on.
const sf::FloatRect WHITE_TEXELS(1.0f, 1.0f, 0.0f, 0.0f);

// SFML pads every glyph quad by one pixel on each side, in position and in texture coordinates.
const float GLYPH_PADDING = 1.0f;

// The most vertices one draw call takes: 32 quads. Mesa's software renderer spends time on each draw call
// that grows faster than its vertices do; a full changing screen drawn in calls of this size takes less
// than half the time on the drawing thread that it takes in one call, and smaller calls gain nothing more.
const std::size_t MOST_VERTICES_PER_DRAW = 6 * 32;

// Painted quads are found by the square tiles of the target they reach into; the tiles cover 2048 x 2048
// pixels from the origin, and quads beyond are filed under the outermost tiles.
const float TILE_SIZE = 64.0f;
const int TILES_ACROSS = 32;

// The column (or row) of the tile that holds a pixel coordinate.
int tileOf(float coordinate) {
    const float tile = std::floor(coordinate / TILE_SIZE);
    if (!(tile > 0.0f)) {
        return 0;
    }
    return static_cast<int>(std::min(tile, static_cast<float>(TILES_ACROSS - 1)));
}

bool isBlack(sf::Color color) {
    return color.r == 0 && color.g == 0 && color.b == 0;
}

} // namespace

CellBatch::CellBatch() : m_paintedByTile(TILES_ACROSS * TILES_ACROSS) {}

CellBatch::Tiles CellBatch::tilesOf(const Edges& edges) {
    return Tiles{tileOf(edges.left), tileOf(edges.top), tileOf(edges.right), tileOf(edges.bottom)};
}

std::vector<int>& CellBatch::tile(int column, int row) {
    return m_paintedByTile[static_cast<std::size_t>(row * TILES_ACROSS + column)];
}

void CellBatch::addQuad(const Edges& edges, const sf::FloatRect& texture, sf::Color color) {
    // A pixel is drawn when its centre lies inside the quad, so a quad that at most touches the area's edge
    // draws nothing inside it.
    const float areaRight = m_visibleArea.left + m_visibleArea.width;
    const float areaBottom = m_visibleArea.top + m_visibleArea.height;
    if (edges.right <= m_visibleArea.left || edges.left >= areaRight || edges.bottom <= m_visibleArea.top ||
        edges.top >= areaBottom) {
        return;
    }
    const std::size_t firstVertex = m_vertices.size();
    m_vertices.resize(firstVertex + 6);
    placeQuad(firstVertex, edges, texture, color);
    if (!isBlack(color)) {
        notePainted(edges, firstVertex);
    }
}

void CellBatch::placeQuad(std::size_t firstVertex, const Edges& edges, const sf::FloatRect& texture,
                          sf::Color color) {
    const float u1 = texture.left;
    const float v1 = texture.top;
    const float u2 = texture.left + texture.width;
    const float v2 = texture.top + texture.height;
    sf::Vertex* vertex = &m_vertices[firstVertex];
    // The same two triangles, in the same order, as SFML's text geometry.
    vertex[0] = sf::Vertex(sf::Vector2f(edges.left, edges.top), color, sf::Vector2f(u1, v1));
    vertex[1] = sf::Vertex(sf::Vector2f(edges.right, edges.top), color, sf::Vector2f(u2, v1));
    vertex[2] = sf::Vertex(sf::Vector2f(edges.left, edges.bottom), color, sf::Vector2f(u1, v2));
    vertex[3] = sf::Vertex(sf::Vector2f(edges.left, edges.bottom), color, sf::Vector2f(u1, v2));
    vertex[4] = sf::Vertex(sf::Vector2f(edges.right, edges.top), color, sf::Vector2f(u2, v1));
    vertex[5] = sf::Vertex(sf::Vector2f(edges.right, edges.bottom), color, sf::Vector2f(u2, v2));
}

void CellBatch::notePainted(const Edges& edges, std::size_t firstVertex) {
    const int painted = static_cast<int>(m_painted.size());
    m_painted.push_back(Painted{edges, firstVertex});
    const Tiles tiles = tilesOf(edges);
    for (int row = tiles.firstRow; row <= tiles.lastRow; ++row) {
        for (int column = tiles.firstColumn; column <= tiles.lastColumn; ++column) {
            tile(column, row).push_back(painted);
        }
    }
}

// Every pixel the cut takes from the quad lies under the background, which would turn it black anyway.
// Quads added in between over those pixels are either coloured ones, which the same background cuts or
// covers in turn, or black ones, which leave black as it is.
bool CellBatch::cutBack(Painted& painted, const Edges& covered) {
    if (painted.firstVertex < m_drawnVertices) {
        return false;
    }
    const Edges& was = painted.edges;
    const bool wholeHeight = covered.top == was.top && covered.bottom == was.bottom;
    const bool wholeWidth = covered.left == was.left && covered.right == was.right;
    Edges kept = was;
    if (wholeHeight && covered.right == was.right) {
        kept.right = covered.left;
    } else if (wholeHeight && covered.left == was.left) {
        kept.left = covered.right;
    } else if (wholeWidth && covered.bottom == was.bottom) {
        kept.bottom = covered.top;
    } else if (wholeWidth && covered.top == was.top) {
        kept.top = covered.bottom;
    } else {
        return false;
    }
    // The texture keeps its place under the pixels that stay: the new edges take the texture coordinates
    // found there along the old quad.
    const sf::Vertex* vertex = &m_vertices[painted.firstVertex];
    const sf::Vector2f from = vertex[0].texCoords;
    const sf::Vector2f to = vertex[5].texCoords;
    const auto along = [](float edge, float start, float end, float textureStart, float textureEnd) {
        return textureStart + (edge - start) * (textureEnd - textureStart) / (end - start);
    };
    const float u1 = along(kept.left, was.left, was.right, from.x, to.x);
    const float u2 = along(kept.right, was.left, was.right, from.x, to.x);
    const float v1 = along(kept.top, was.top, was.bottom, from.y, to.y);
    const float v2 = along(kept.bottom, was.top, was.bottom, from.y, to.y);
    placeQuad(painted.firstVertex, kept, sf::FloatRect(u1, v1, u2 - u1, v2 - v1), vertex[0].color);
    painted.edges = kept;
    return true;
}

void CellBatch::addSolidRect(const sf::FloatRect& rect, sf::Color color) {
    addQuad(Edges{rect.left, rect.top, rect.left + rect.width, rect.top + rect.height}, WHITE_TEXELS, color);
}

void CellBatch::addBackground(const sf::FloatRect& rect) {
    const Edges background{rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
    const Tiles tiles = tilesOf(background);
    for (int row = tiles.firstRow; row <= tiles.lastRow; ++row) {
        for (int column = tiles.firstColumn; column <= tiles.lastColumn; ++column) {
            coverTile(column, row, background);
        }
    }
}

void CellBatch::coverTile(int column, int row, const Edges& background) {
    std::vector<int>& quads = tile(column, row);
    std::size_t stillShowing = 0;
    for (int painted : quads) {
        Painted& under = m_painted[static_cast<std::size_t>(painted)];
        // Edges taken from the two quads, not computed, so that the overlap covers exactly the pixels both
        // would.
        const Edges overlap{
            std::max(background.left, under.edges.left), std::max(background.top, under.edges.top),
            std::min(background.right, under.edges.right), std::min(background.bottom, under.edges.bottom)};
        // A quad found in several tiles is covered once: in the tile of the overlap's corner.
        if (overlap.hasArea() && tileOf(overlap.left) == column && tileOf(overlap.top) == row) {
            cover(under, overlap);
        }
        // A quad covered wholly can never again leave a pixel other than black, so it leaves the tile.
        if (under.edges.hasArea()) {
            quads[stillShowing++] = painted;
        }
    }
    quads.resize(stillShowing);
}

void CellBatch::cover(Painted& painted, const Edges& covered) {
    if (cutBack(painted, covered)) {
        return;
    }
    addQuad(covered, WHITE_TEXELS, sf::Color::Black);
    const Edges& was = painted.edges;
    if (covered.left == was.left && covered.top == was.top && covered.right == was.right &&
        covered.bottom == was.bottom) {
        painted.edges.right = painted.edges.left;
    }
}

void CellBatch::addGlyph(const sf::Vector2f& origin, unsigned int characterSize, const sf::Glyph& glyph,
                         sf::Color color) {
    // A text lays its first glyph on a baseline one character size below its origin; the sums below keep
    // the text's own order of operations (local geometry first, then its position) so that every vertex
    // lands on exactly the same float.
    const float baseline = static_cast<float>(characterSize);
    const float localLeft = glyph.bounds.left - GLYPH_PADDING;
    const float localRight = glyph.bounds.left + glyph.bounds.width + GLYPH_PADDING;
    const float localTop = baseline + (glyph.bounds.top - GLYPH_PADDING);
    const float localBottom = baseline + (glyph.bounds.top + glyph.bounds.height + GLYPH_PADDING);
    const sf::IntRect& rect = glyph.textureRect;
    const float u1 = static_cast<float>(rect.left) - GLYPH_PADDING;
    const float v1 = static_cast<float>(rect.top) - GLYPH_PADDING;
    const float u2 = static_cast<float>(rect.left + rect.width) + GLYPH_PADDING;
    const float v2 = static_cast<float>(rect.top + rect.height) + GLYPH_PADDING;
    addQuad(Edges{origin.x + localLeft, origin.y + localTop, origin.x + localRight, origin.y + localBottom},
            sf::FloatRect(u1, v1, u2 - u1, v2 - v1), color);
}

void CellBatch::addOutline(const sf::FloatRect& rect, sf::Color color) {
    const float left = rect.left;
    const float top = rect.top;
    const float right = rect.left + rect.width;
    const float bottom = rect.top + rect.height;
    addSolidRect(sf::FloatRect(left - 1.0f, top - 1.0f, rect.width + 2.0f, 1.0f), color);
    addSolidRect(sf::FloatRect(left - 1.0f, bottom, rect.width + 2.0f, 1.0f), color);
    addQuad(Edges{left - 1.0f, top, left, bottom}, WHITE_TEXELS, color);
    addQuad(Edges{right, top, right + 1.0f, bottom}, WHITE_TEXELS, color);
}

void CellBatch::clear() {
    m_vertices.clear();
    m_drawnVertices = 0;
    m_painted.clear();
    for (std::vector<int>& quads : m_paintedByTile) {
        quads.clear();
    }
}

void CellBatch::swap(CellBatch& other) {
    m_vertices.swap(other.m_vertices);
    std::swap(m_drawnVertices, other.m_drawnVertices);
    m_painted.swap(other.m_painted);
    m_paintedByTile.swap(other.m_paintedByTile);
}

bool CellBatch::sameAs(const CellBatch& other) const {
    // Vertices are plain floats and bytes, and equal geometry is built by the same arithmetic, so comparing
    // the bytes is exact.
    // Two empty batches may hold no storage at all, and memcmp must not be given null even for no bytes.
    if (m_vertices.size() != other.m_vertices.size()) {
        return false;
    }
    return m_vertices.empty() || std::memcmp(m_vertices.data(), other.m_vertices.data(),
                                             m_vertices.size() * sizeof(sf::Vertex)) == 0;
}

void CellBatch::draw(sf::RenderTarget& target, const sf::Texture& fontTexture) const {
    drawFrom(target, fontTexture, 0);
}

void CellBatch::drawNew(sf::RenderTarget& target, const sf::Texture& fontTexture) {
    drawFrom(target, fontTexture, m_drawnVertices);
    m_drawnVertices = m_vertices.size();
}

void CellBatch::drawFrom(sf::RenderTarget& target, const sf::Texture& fontTexture, std::size_t first) const {
    if (first >= m_vertices.size()) {
        return;
    }
    sf::RenderStates states;
    states.texture = &fontTexture;
    for (std::size_t start = first; start < m_vertices.size(); start += MOST_VERTICES_PER_DRAW) {
        const std::size_t count = std::min(MOST_VERTICES_PER_DRAW, m_vertices.size() - start);
        target.draw(m_vertices.data() + start, count, sf::Triangles, states);
    }
}

} // namespace zn
