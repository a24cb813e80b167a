#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Glyph.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <limits>
#include <vector>

namespace zn {

/// The geometry of one frame of character cells, gathered so that the whole frame is drawn in a few large
/// draw calls instead of two for every cell.
/// Every quad is textured from the font's page texture: glyphs from their own rectangle, solid fills from
/// the opaque white square that SFML keeps at the texture's top-left corner. Quads are drawn in the order
/// they were added, so later cells cover earlier ones exactly as separate draws would. Quads wholly outside
/// the visible area are left out: they would not change a single pixel. Neither would the parts of a black
/// background that cover only black, on a frame drawn over black; those are left out too, and where it
/// covers a whole side of a quad not yet drawn, that quad is cut back instead.
class CellBatch {
public:
    /// An empty batch whose visible area is everywhere.
    CellBatch();

    /// Sets the area, in target pixels, that quads must reach into to be kept; everywhere at first.
    void setVisibleArea(const sf::FloatRect& area) { m_visibleArea = area; }
    /// Adds a solid rectangle in `color`.
    void addSolidRect(const sf::FloatRect& rect, sf::Color color);
    /// Adds an opaque black rectangle to a frame drawn over black. It can change only the pixels of the quads
    /// in other colours added before it: a quad not drawn yet whose whole side it covers is cut back to what
    /// stays uncovered, and its overlaps with the others are added as black quads, one each.
    void addBackground(const sf::FloatRect& rect);
    /// Adds the glyph placed as a one-character SFML text of `characterSize` at `origin` places it.
    void addGlyph(const sf::Vector2f& origin, unsigned int characterSize, const sf::Glyph& glyph,
                  sf::Color color);
    /// Adds a 1-pixel outline just outside `rect`, as an SFML rectangle shape with outline thickness 1 draws.
    void addOutline(const sf::FloatRect& rect, sf::Color color);

    /// Draws every quad, in the order added, with the font texture the glyphs came from; a few dozen quads
    /// to a draw call.
    void draw(sf::RenderTarget& target, const sf::Texture& fontTexture) const;
    /// Draws the quads added since the last call (or since clear), as draw does; they are final from then
    /// on, so later backgrounds add black quads over them rather than cut them back.
    void drawNew(sf::RenderTarget& target, const sf::Texture& fontTexture);
    /// Whether drawNew has drawn any quad since clear.
    bool hasDrawnAny() const { return m_drawnVertices > 0; }
    /// Forgets everything added; the memory is kept for the next frame.
    void clear();
    /// The number of vertices added (six per quad).
    std::size_t vertexCount() const { return m_vertices.size(); }
    /// Whether both hold exactly the same geometry, vertex for vertex.
    bool sameAs(const CellBatch& other) const;
    /// Exchanges the contents of the two batches.
    void swap(CellBatch& other);

private:
    /// A quad's extent in target pixels, by its edges.
    struct Edges {
        float left;
        float top;
        float right;
        float bottom;

        /// Whether the quad covers the centre of any pixel at all.
        bool hasArea() const { return left < right && top < bottom; }
    };

    /// A quad in a colour other than black: where it is, and where its six vertices start.
    struct Painted {
        Edges edges;
        std::size_t firstVertex;
    };

    void addQuad(const Edges& edges, const sf::FloatRect& texture, sf::Color color);
    void placeQuad(std::size_t firstVertex, const Edges& edges, const sf::FloatRect& texture,
                   sf::Color color);
    void notePainted(const Edges& edges, std::size_t firstVertex);
    /// Cuts back or covers the coloured quads of one tile under a background.
    void coverTile(int column, int row, const Edges& background);
    /// Cuts the quad back by the part of it that a background covers or, if it cannot, covers that part
    /// with black.
    void cover(Painted& painted, const Edges& covered);
    bool cutBack(Painted& painted, const Edges& covered);
    void drawFrom(sf::RenderTarget& target, const sf::Texture& fontTexture, std::size_t first) const;
    /// The tiles that a quad reaches, first and last of each, both included.
    struct Tiles {
        int firstColumn;
        int firstRow;
        int lastColumn;
        int lastRow;
    };

    static Tiles tilesOf(const Edges& edges);
    std::vector<int>& tile(int column, int row);

    std::vector<sf::Vertex> m_vertices;
    /// How many of the vertices drawNew has drawn.
    std::size_t m_drawnVertices = 0;
    /// The quads added in colours other than black, the only ones that can leave a pixel other than black,
    /// and for each tile of the target the ones that reach into it.
    std::vector<Painted> m_painted;
    std::vector<std::vector<int>> m_paintedByTile;
    /// Far beyond any target, yet finite so that the area's right and bottom edges can be summed.
    static constexpr float FAR_AWAY = std::numeric_limits<float>::max() / 4;
    sf::FloatRect m_visibleArea{-FAR_AWAY, -FAR_AWAY, 2 * FAR_AWAY, 2 * FAR_AWAY};
};

} // namespace zn
