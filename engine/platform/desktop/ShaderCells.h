#pragma once

#include "platform/CellGrid.h"
#include "platform/GlyphFit.h"
#include "platform/GlyphSlots.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdint>

namespace zn {

/// Draws a CellGrid with one quad over the whole picture, whatever the number of cells: the cells go to the
/// graphics driver as a small texture (CellGrid's texels), and a fragment shader finds each pixel's cell, its
/// colours and its glyph in an atlas of glyphs already fitted into cells.
///
/// The atlas holds each glyph as the glyph-fit rule lays it out in a cell of the grid's size, drawn from the
/// font's own page exactly as a quad of the cell would draw it, so that a cell's pixels are those of its fill
/// with its glyph drawn over it. Box drawing and block elements reach a cell's edges, so they get a slot for
/// each size of a cell's whole pixels (12 or 13 wide, in cells 12.8 wide); other glyphs too, so that every
/// slot is drawn by the same arithmetic.
///
/// Needs shaders (GLSL 1.10) from the graphics driver; where there are none, available() is false.
class ShaderCells {
public:
    ShaderCells();
    ShaderCells(const ShaderCells&) = delete;
    ShaderCells& operator=(const ShaderCells&) = delete;

    /// Whether the driver runs the shader; it is compiled on the first call.
    bool available();
    /// Draws glyphs from `font`, whose measures are `metrics`, from now on; every glyph fitted before is
    /// forgotten. The font must outlive its use here.
    void useFont(const sf::Font& font, const FontMetrics& metrics);
    /// The slot of the atlas that holds the glyph of `codePoint` fitted into the cell `rect` of `grid`, found
    /// at `spot`, fitting it there first if need be: 0 for a glyph without ink. False when the atlas has no
    /// room left.
    bool slotFor(const CellGrid& grid, char32_t codePoint, const PixelRect& rect, const CellGrid::Spot& spot,
                 std::uint32_t& slot);
    /// Counts the times the atlas was emptied: a grid whose slots were found before the last time no longer
    /// names the right glyphs.
    unsigned int atlasGeneration() const { return m_generation; }
    /// Draws the whole picture of `grid` into `target`, in the picture's pixels; false, with nothing drawn,
    /// when there is no atlas for its cells.
    bool draw(sf::RenderTarget& target, const CellGrid& grid);

private:
    /// Makes the atlas for cells of the grid's size, empty, unless it is for them already; whether it is.
    bool readyAtlas(const CellGrid& grid);
    /// Empties the atlas and makes it for cells of the grid's size.
    bool startAtlas(const CellGrid& grid);
    /// Fits the glyph into the next slot; false when there is none.
    bool addSlot(char32_t codePoint, const PixelRect& rect, const CellGrid::Spot& spot, std::uint32_t& slot);
    /// Makes the texture of the cells at the grid's size, unless it is.
    void sizeCellTexture(const CellGrid& grid);

    enum class Shader { UNTRIED, READY, UNAVAILABLE };
    Shader m_state = Shader::UNTRIED;
    sf::Shader m_shader;
    const sf::Font* m_font = nullptr;
    FontMetrics m_metrics;

    sf::RenderTexture m_atlas;
    bool m_atlasMade = false;
    /// Whether the atlas has slots for cells of its cell size.
    bool m_atlasReady = false;
    bool m_atlasChanged = false;
    unsigned int m_generation = 0;
    float m_atlasCellWidth = 0.0f;
    float m_atlasCellHeight = 0.0f;
    GlyphSlots m_slots;

    sf::Texture m_cells;
};

} // namespace zn
