#include "platform/CellBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zn {

namespace {

// A glyph's quad and its texels reach a pixel beyond its box on every side, so that smooth sampling fades its
// edges out to nothing.
const float GLYPH_PADDING = 1.0f;

// Batches are compared byte for byte, which holds only while a vertex has no padding.
static_assert(sizeof(CellBatch::Vertex) == 5 * 4, "a vertex is four floats and four bytes of colour");

// Painted quads are found by the square tiles of the picture they reach into; the tiles cover 2048 x 2048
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

bool sameRuns(const std::vector<CellBatch::TextureRun>& one,
              const std::vector<CellBatch::TextureRun>& other) {
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](const CellBatch::TextureRun& a, const CellBatch::TextureRun& b) {
                          return a.firstVertex == b.firstVertex && a.texture == b.texture;
                      });
}

bool isBlack(DrawingColor color) {
    return color.red == 0 && color.green == 0 && color.blue == 0;
}

} // namespace

CellBatch::CellBatch(const PixelRect& solidTexels)
    : m_solidTexels(solidTexels), m_paintedByTile(TILES_ACROSS * TILES_ACROSS) {}

CellBatch::Tiles CellBatch::tilesOf(const Edges& edges) {
    return Tiles{tileOf(edges.left), tileOf(edges.top), tileOf(edges.right), tileOf(edges.bottom)};
}

std::vector<int>& CellBatch::tile(int column, int row) {
    return m_paintedByTile[static_cast<std::size_t>(row * TILES_ACROSS + column)];
}

void CellBatch::addQuad(const Edges& edges, const PixelRect& texels, DrawingColor color) {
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
    placeQuad(firstVertex, edges, texels, color);
    if (!isBlack(color)) {
        notePainted(edges, firstVertex);
    }
}

void CellBatch::placeQuad(std::size_t firstVertex, const Edges& edges, const PixelRect& texels,
                          DrawingColor color) {
    const float u1 = texels.left;
    const float v1 = texels.top;
    const float u2 = texels.left + texels.width;
    const float v2 = texels.top + texels.height;
    Vertex* vertex = &m_vertices[firstVertex];
    // Two triangles, in the same order as the text geometry of SFML, which the desktop's pictures match.
    vertex[0] = Vertex{edges.left, edges.top, color, u1, v1};
    vertex[1] = Vertex{edges.right, edges.top, color, u2, v1};
    vertex[2] = Vertex{edges.left, edges.bottom, color, u1, v2};
    vertex[3] = Vertex{edges.left, edges.bottom, color, u1, v2};
    vertex[4] = Vertex{edges.right, edges.top, color, u2, v1};
    vertex[5] = Vertex{edges.right, edges.bottom, color, u2, v2};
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
    const Vertex& from = m_vertices[painted.firstVertex];
    const Vertex& to = m_vertices[painted.firstVertex + 5];
    const auto along = [](float edge, float start, float end, float textureStart, float textureEnd) {
        return textureStart + (edge - start) * (textureEnd - textureStart) / (end - start);
    };
    const float u1 = along(kept.left, was.left, was.right, from.u, to.u);
    const float u2 = along(kept.right, was.left, was.right, from.u, to.u);
    const float v1 = along(kept.top, was.top, was.bottom, from.v, to.v);
    const float v2 = along(kept.bottom, was.top, was.bottom, from.v, to.v);
    placeQuad(painted.firstVertex, kept, PixelRect{u1, v1, u2 - u1, v2 - v1}, from.color);
    painted.edges = kept;
    return true;
}

void CellBatch::addSolidRect(const PixelRect& rect, DrawingColor color) {
    addQuad(Edges{rect.left, rect.top, rect.left + rect.width, rect.top + rect.height}, m_solidTexels, color);
}

void CellBatch::addGlyph(float x, float y, float baseline, const PixelRect& box, const PixelArea& texture,
                         DrawingColor color) {
    // The sums keep a text's own order of operations (the glyph's geometry first, then its position), so
    // that every vertex lands on exactly the same float as SFML's own text.
    const float left = box.left - GLYPH_PADDING;
    const float right = box.left + box.width + GLYPH_PADDING;
    const float top = baseline + (box.top - GLYPH_PADDING);
    const float bottom = baseline + (box.top + box.height + GLYPH_PADDING);
    const float u1 = static_cast<float>(texture.left) - GLYPH_PADDING;
    const float v1 = static_cast<float>(texture.top) - GLYPH_PADDING;
    const float u2 = static_cast<float>(texture.left + texture.width) + GLYPH_PADDING;
    const float v2 = static_cast<float>(texture.top + texture.height) + GLYPH_PADDING;
    addQuad(Edges{x + left, y + top, x + right, y + bottom}, PixelRect{u1, v1, u2 - u1, v2 - v1}, color);
}

void CellBatch::addTexturedRect(const PixelRect& rect, const PixelRect& texels, DrawingColor color) {
    addQuad(Edges{rect.left, rect.top, rect.left + rect.width, rect.top + rect.height}, texels, color);
}

void CellBatch::useTexture(unsigned int texture) {
    if (!m_textureRuns.empty() && m_textureRuns.back().texture == texture) {
        return;
    }
    // A run that has no quads yet is only renamed.
    if (!m_textureRuns.empty() && m_textureRuns.back().firstVertex == m_vertices.size()) {
        m_textureRuns.back().texture = texture;
        return;
    }
    m_textureRuns.push_back(TextureRun{m_vertices.size(), texture});
}

void CellBatch::addBackground(const PixelRect& rect) {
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
    addQuad(covered, m_solidTexels, DrawingColor{0, 0, 0, 255});
    const Edges& was = painted.edges;
    if (covered.left == was.left && covered.top == was.top && covered.right == was.right &&
        covered.bottom == was.bottom) {
        painted.edges.right = painted.edges.left;
    }
}

void CellBatch::addOutline(const PixelRect& rect, DrawingColor color) {
    const float left = rect.left;
    const float top = rect.top;
    const float right = rect.left + rect.width;
    const float bottom = rect.top + rect.height;
    // As SFML draws a rectangle's outline of thickness 1, which the desktop's pictures match.
    addSolidRect(PixelRect{left - 1.0f, top - 1.0f, rect.width + 2.0f, 1.0f}, color);
    addSolidRect(PixelRect{left - 1.0f, bottom, rect.width + 2.0f, 1.0f}, color);
    addQuad(Edges{left - 1.0f, top, left, bottom}, m_solidTexels, color);
    addQuad(Edges{right, top, right + 1.0f, bottom}, m_solidTexels, color);
}

void CellBatch::clear() {
    m_vertices.clear();
    m_textureRuns.clear();
    m_drawnVertices = 0;
    m_painted.clear();
    for (std::vector<int>& quads : m_paintedByTile) {
        quads.clear();
    }
}

void CellBatch::swap(CellBatch& other) {
    m_vertices.swap(other.m_vertices);
    m_textureRuns.swap(other.m_textureRuns);
    std::swap(m_drawnVertices, other.m_drawnVertices);
    m_painted.swap(other.m_painted);
    m_paintedByTile.swap(other.m_paintedByTile);
}

bool CellBatch::sameAs(const CellBatch& other) const {
    // Vertices are plain floats and bytes, and equal geometry is built by the same arithmetic, so comparing
    // the bytes is exact.
    // Two empty batches may hold no storage at all, and memcmp must not be given null even for no bytes.
    if (m_vertices.size() != other.m_vertices.size() || !sameRuns(m_textureRuns, other.m_textureRuns)) {
        return false;
    }
    return m_vertices.empty() ||
           std::memcmp(m_vertices.data(), other.m_vertices.data(), m_vertices.size() * sizeof(Vertex)) == 0;
}

} // namespace zn
