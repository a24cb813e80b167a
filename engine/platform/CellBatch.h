#pragma once

#include "platform/Pixels.h"
#include "zn/Color.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace zn {

/// The geometry of one frame of character cells, gathered so that a platform draws the whole frame in a few
/// large draw calls instead of two for every cell.
/// Every quad is textured from one texture that holds the glyphs: glyphs from their own rectangle, solid
/// fills from a rectangle of it that is opaque white. Quads are drawn in the order they were added, so later
/// cells cover earlier ones exactly as separate draws would. Quads wholly outside the visible area are left
/// out: they would not change a single pixel. Neither would the parts of a black background that cover only
/// black, on a frame drawn over black; those are left out too, and where it covers a whole side of a quad
/// not drawn yet, that quad is cut back instead. So a crowded frame, where cells are drawn over cells, costs
/// a renderer without a graphics card little more than the pixels that show.
class CellBatch {
public:
    /// A quad's extent in picture pixels, by its edges.
    struct Edges {
        float left;
        float top;
        float right;
        float bottom;

        /// Whether the quad covers the centre of any pixel at all.
        bool hasArea() const { return left < right && top < bottom; }
    };

    /// A corner of a quad: where it stands, its colour and its point of the texture, in texels.
    struct Vertex {
        float x;
        float y;
        DrawingColor color;
        float u;
        float v;
    };

    /// An empty batch whose visible area is everywhere; its solid fills sample the texture inside
    /// `solidTexels`.
    explicit CellBatch(const PixelRect& solidTexels);

    /// Sets the area, in picture pixels, that quads must reach into to be kept; everywhere at first.
    void setVisibleArea(const PixelRect& area) { m_visibleArea = area; }
    /// Adds a solid rectangle in `color`.
    void addSolidRect(const PixelRect& rect, DrawingColor color);
    /// Adds an opaque black rectangle to a frame drawn over black. It can change only the pixels of the quads
    /// in other colours added before it: a quad not drawn yet whose whole side it covers is cut back to what
    /// stays uncovered, and its overlaps with the others are added as black quads, one each.
    void addBackground(const PixelRect& rect);
    /// Adds a glyph in `color` as a one-character text with its origin at (x, y) lays it out, as SFML's
    /// does: its box `box` stands against a baseline `baseline` pixels below the origin, its texture
    /// `texture` is stretched over the box, and both have a pixel of blank padding all round.
    void addGlyph(float x, float y, float baseline, const PixelRect& box, const PixelArea& texture,
                  DrawingColor color);
    /// Adds a 1-pixel outline just outside `rect`.
    void addOutline(const PixelRect& rect, DrawingColor color);
    /// Adds the texels `texels` stretched over `rect`, in `color`.
    void addTexturedRect(const PixelRect& rect, const PixelRect& texels, DrawingColor color);

    /// The texture that a run of quads is drawn from, from its first vertex on.
    struct TextureRun {
        std::size_t firstVertex;
        unsigned int texture;
    };
    /// Draws the quads added from now on from the texture numbered `texture` (the platform's own numbers),
    /// until another is chosen. Solid fills sample the same texels in every texture, so they follow
    /// whichever is chosen; quads added before the first choice share the first one's.
    void useTexture(unsigned int texture);
    /// The runs of quads drawn from one texture, in order; none when no texture was ever chosen.
    const std::vector<TextureRun>& textureRuns() const { return m_textureRuns; }

    /// The vertices added, six to a quad, two triangles each, in the order they are to be drawn.
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    /// How many of the vertices have been drawn (see markDrawn).
    std::size_t drawnVertexCount() const { return m_drawnVertices; }
    /// Notes that every vertex added so far has been drawn: those quads are final from then on, so later
    /// backgrounds add black quads over them rather than cut them back.
    void markDrawn() { m_drawnVertices = m_vertices.size(); }
    /// Whether any quad has been drawn since clear.
    bool hasDrawnAny() const { return m_drawnVertices > 0; }
    /// Forgets everything added; the memory is kept for the next frame.
    void clear();
    /// The number of vertices added (six per quad).
    std::size_t vertexCount() const { return m_vertices.size(); }
    /// Whether both hold exactly the same geometry, vertex for vertex, drawn from the same textures.
    bool sameAs(const CellBatch& other) const;
    /// Exchanges the contents of the two batches.
    void swap(CellBatch& other);

private:
    /// A quad in a colour other than black: where it is, and where its six vertices start.
    struct Painted {
        Edges edges;
        std::size_t firstVertex;
    };

    void addQuad(const Edges& edges, const PixelRect& texels, DrawingColor color);
    void placeQuad(std::size_t firstVertex, const Edges& edges, const PixelRect& texels, DrawingColor color);
    void notePainted(const Edges& edges, std::size_t firstVertex);
    /// Cuts back or covers the coloured quads of one tile under a background.
    void coverTile(int column, int row, const Edges& background);
    /// Cuts the quad back by the part of it that a background covers or, if it cannot, covers that part
    /// with black.
    void cover(Painted& painted, const Edges& covered);
    bool cutBack(Painted& painted, const Edges& covered);
    /// The tiles that a quad reaches, first and last of each, both included.
    struct Tiles {
        int firstColumn;
        int firstRow;
        int lastColumn;
        int lastRow;
    };

    static Tiles tilesOf(const Edges& edges);
    std::vector<int>& tile(int column, int row);

    PixelRect m_solidTexels;
    std::vector<Vertex> m_vertices;
    std::vector<TextureRun> m_textureRuns;
    /// How many of the vertices have been drawn.
    std::size_t m_drawnVertices = 0;
    /// The quads added in colours other than black, the only ones that can leave a pixel other than black,
    /// and for each tile of the picture the ones that reach into it.
    std::vector<Painted> m_painted;
    std::vector<std::vector<int>> m_paintedByTile;
    /// Far beyond any picture, yet finite so that the area's right and bottom edges can be summed.
    static constexpr float FAR_AWAY = std::numeric_limits<float>::max() / 4;
    PixelRect m_visibleArea{-FAR_AWAY, -FAR_AWAY, 2 * FAR_AWAY, 2 * FAR_AWAY};
};

} // namespace zn
