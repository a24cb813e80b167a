#include "platform/desktop/ShaderCells.h"

#include "platform/CellShader.h"
#include "platform/desktop/SfmlCells.h"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <string>

namespace zn {

namespace {

// The quad's texture coordinates are the picture's own pixels, whatever the view does to them.
const char VERTEX_SHADER[] = R"(
varying vec2 picturePixel;
void main() {
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    picturePixel = gl_MultiTexCoord0.xy;
}
)";

// SFML's render textures hold a glyph's coverage in their alpha, and Mesa's blending rounds each of its two
// parts to a byte on its own.
std::string fragmentShader() {
    return std::string("#define INK a\n#define BLEND_IN_BYTES\n") + CELL_FRAGMENT_SHADER;
}

// The atlas's size at most, in texels: some thousands of slots for cells of 12.8 x 32, tens of thousands for
// smaller ones.
const unsigned int LARGEST_ATLAS_WIDTH = 2048;
const unsigned int LARGEST_ATLAS_HEIGHT = 1024;

sf::Vertex cornerAt(float x, float y, float u, float v) {
    return sf::Vertex(sf::Vector2f(x, y), sf::Color::White, sf::Vector2f(u, v));
}

} // namespace

ShaderCells::ShaderCells() = default;

bool ShaderCells::available() {
    if (m_state == Shader::UNTRIED) {
        const bool ready =
            sf::Shader::isAvailable() && m_shader.loadFromMemory(VERTEX_SHADER, fragmentShader());
        m_state = ready ? Shader::READY : Shader::UNAVAILABLE;
    }
    return m_state == Shader::READY;
}

void ShaderCells::useFont(const sf::Font& font, const FontMetrics& metrics) {
    m_font = &font;
    m_metrics = metrics;
    // The atlas is made anew for the next grid.
    m_atlasCellWidth = 0.0f;
    m_atlasCellHeight = 0.0f;
}

bool ShaderCells::readyAtlas(const CellGrid& grid) {
    if (grid.cellWidth() != m_atlasCellWidth || grid.cellHeight() != m_atlasCellHeight) {
        m_atlasReady = startAtlas(grid);
    }
    return m_atlasReady;
}

bool ShaderCells::startAtlas(const CellGrid& grid) {
    ++m_generation;
    m_atlasCellWidth = grid.cellWidth();
    m_atlasCellHeight = grid.cellHeight();
    const unsigned int largest = sf::Texture::getMaximumSize();
    const int width = static_cast<int>(std::min(largest, LARGEST_ATLAS_WIDTH));
    const int height = static_cast<int>(std::min(largest, LARGEST_ATLAS_HEIGHT));
    if (!m_slots.reset(grid.widestCell(), grid.highestCell(), width, height)) {
        return false;
    }
    if (!m_atlasMade) {
        m_atlasMade = m_atlas.create(static_cast<unsigned int>(width), static_cast<unsigned int>(height));
        if (!m_atlasMade) {
            return false;
        }
    }
    m_atlas.clear(sf::Color::Transparent);
    m_atlasChanged = true;
    return true;
}

bool ShaderCells::slotFor(const CellGrid& grid, char32_t codePoint, const PixelRect& rect,
                          const CellGrid::Spot& spot, std::uint32_t& slot) {
    if (m_font == nullptr || !readyAtlas(grid)) {
        return false;
    }
    std::uint32_t* known =
        m_slots.find(codePoint, static_cast<int>(spot.pixels.width), static_cast<int>(spot.pixels.height));
    if (known == nullptr || (*known == GlyphSlots::UNKNOWN && !addSlot(codePoint, rect, spot, *known))) {
        return false;
    }
    slot = *known;
    return true;
}

bool ShaderCells::addSlot(char32_t codePoint, const PixelRect& rect, const CellGrid::Spot& spot,
                          std::uint32_t& slot) {
    const FittedGlyph fitted = fitFontGlyph(*m_font, m_metrics, codePoint, rect);
    if (!fitted.shows()) {
        slot = 0;
        return true;
    }
    std::uint32_t taken = 0;
    if (!m_slots.take(taken)) {
        return false;
    }
    slot = taken;
    // The glyph's quad as the cell would draw it, moved by whole pixels into the slot: the same texels land
    // on the same pixels. Its texels are copied as they are sampled, ink in the alpha.
    const float left = static_cast<float>(m_slots.leftOf(slot)) + fitted.quad.left - spot.pixels.left;
    const float top = static_cast<float>(m_slots.topOf(slot)) + fitted.quad.top - spot.pixels.top;
    const float right = left + fitted.quad.width;
    const float bottom = top + fitted.quad.height;
    const PixelRect& t = fitted.texels;
    const sf::Vertex quad[] = {cornerAt(left, top, t.left, t.top),
                               cornerAt(right, top, t.left + t.width, t.top),
                               cornerAt(left, bottom, t.left, t.top + t.height),
                               cornerAt(left, bottom, t.left, t.top + t.height),
                               cornerAt(right, top, t.left + t.width, t.top),
                               cornerAt(right, bottom, t.left + t.width, t.top + t.height)};
    sf::RenderStates states(sf::BlendNone);
    states.texture = &m_font->getTexture(fitted.characterSize);
    m_atlas.draw(quad, 6, sf::Triangles, states);
    m_atlasChanged = true;
    return true;
}

void ShaderCells::sizeCellTexture(const CellGrid& grid) {
    const sf::Vector2u size(static_cast<unsigned int>(2 * grid.columns()),
                            static_cast<unsigned int>(grid.rows()));
    if (m_cells.getSize() != size) {
        m_cells.create(size.x, size.y);
    }
}

bool ShaderCells::draw(sf::RenderTarget& target, const CellGrid& grid) {
    if (grid.columns() == 0 || grid.rows() == 0 || !readyAtlas(grid)) {
        return false;
    }
    // What the atlas was given is flushed from its own context, and the cells are given in the target's, so
    // that the quad, drawn there, reads them both as they are now.
    if (m_atlasChanged) {
        m_atlas.display();
        m_atlasChanged = false;
    }
    if (!target.setActive(true)) {
        return false;
    }
    sizeCellTexture(grid);
    m_cells.update(grid.texels().data());
    m_shader.setUniform("cells", m_cells);
    m_shader.setUniform("cellSize", sf::Glsl::Vec2(grid.cellWidth(), grid.cellHeight()));
    m_shader.setUniform("atlas", m_atlas.getTexture());
    m_shader.setUniform(
        "cellsSize", sf::Glsl::Vec2(static_cast<float>(2 * grid.columns()), static_cast<float>(grid.rows())));
    const float width = static_cast<float>(grid.pictureWidth());
    const float height = static_cast<float>(grid.pictureHeight());
    const sf::Vector2u atlas = m_atlas.getSize();
    m_shader.setUniform("atlasSize",
                        sf::Glsl::Vec2(static_cast<float>(atlas.x), static_cast<float>(atlas.y)));
    m_shader.setUniform("slotSize", sf::Glsl::Vec2(static_cast<float>(m_slots.slotWidth()),
                                                   static_cast<float>(m_slots.slotHeight())));
    m_shader.setUniform("slotsAcross", static_cast<float>(m_slots.slotsAcross()));
    const sf::Vertex picture[] = {cornerAt(0.0f, 0.0f, 0.0f, 0.0f), cornerAt(width, 0.0f, width, 0.0f),
                                  cornerAt(0.0f, height, 0.0f, height),
                                  cornerAt(width, height, width, height)};
    sf::RenderStates states(sf::BlendNone);
    states.shader = &m_shader;
    target.draw(picture, 4, sf::TriangleStrip, states);
    return true;
}

} // namespace zn
