#include "CellBatch.h"

#include <SFML/Graphics/RenderStates.hpp>

#include <cstring>

namespace zn {

namespace {

// Texture coordinates inside the 2 x 2 opaque white square at the font texture's top-left corner; the
// centre of the square samples pure white even with smoothing on.
const sf::FloatRect WHITE_TEXELS(1.0f, 1.0f, 0.0f, 0.0f);

// SFML pads every glyph quad by one pixel on each side, in position and in texture coordinates.
const float GLYPH_PADDING = 1.0f;

} // namespace

void CellBatch::addQuad(float left, float top, float right, float bottom, const sf::FloatRect& texture,
                        sf::Color color) {
    // A pixel is drawn when its centre lies inside the quad, so a quad that at most touches the area's edge
    // draws nothing inside it.
    const float areaRight = m_visibleArea.left + m_visibleArea.width;
    const float areaBottom = m_visibleArea.top + m_visibleArea.height;
    if (right <= m_visibleArea.left || left >= areaRight || bottom <= m_visibleArea.top ||
        top >= areaBottom) {
        return;
    }
    const float u1 = texture.left;
    const float v1 = texture.top;
    const float u2 = texture.left + texture.width;
    const float v2 = texture.top + texture.height;
    // The same two triangles, in the same order, as SFML's text geometry.
    m_vertices.emplace_back(sf::Vector2f(left, top), color, sf::Vector2f(u1, v1));
    m_vertices.emplace_back(sf::Vector2f(right, top), color, sf::Vector2f(u2, v1));
    m_vertices.emplace_back(sf::Vector2f(left, bottom), color, sf::Vector2f(u1, v2));
    m_vertices.emplace_back(sf::Vector2f(left, bottom), color, sf::Vector2f(u1, v2));
    m_vertices.emplace_back(sf::Vector2f(right, top), color, sf::Vector2f(u2, v1));
    m_vertices.emplace_back(sf::Vector2f(right, bottom), color, sf::Vector2f(u2, v2));
}

void CellBatch::addSolidRect(const sf::FloatRect& rect, sf::Color color) {
    addQuad(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height, WHITE_TEXELS, color);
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
    addQuad(origin.x + localLeft, origin.y + localTop, origin.x + localRight, origin.y + localBottom,
            sf::FloatRect(u1, v1, u2 - u1, v2 - v1), color);
}

void CellBatch::addOutline(const sf::FloatRect& rect, sf::Color color) {
    const float left = rect.left;
    const float top = rect.top;
    const float right = rect.left + rect.width;
    const float bottom = rect.top + rect.height;
    addSolidRect(sf::FloatRect(left - 1.0f, top - 1.0f, rect.width + 2.0f, 1.0f), color);
    addSolidRect(sf::FloatRect(left - 1.0f, bottom, rect.width + 2.0f, 1.0f), color);
    addQuad(left - 1.0f, top, left, bottom, WHITE_TEXELS, color);
    addQuad(right, top, right + 1.0f, bottom, WHITE_TEXELS, color);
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

void CellBatch::draw(sf::RenderTarget& target, const sf::Texture& fontTexture, std::size_t first) const {
    if (first >= m_vertices.size()) {
        return;
    }
    sf::RenderStates states;
    states.texture = &fontTexture;
    target.draw(m_vertices.data() + first, m_vertices.size() - first, sf::Triangles, states);
}

} // namespace zn
