#pragma once

#include "platform/Pixels.h"
#include "platform/web/GlyphAtlas.h"
#include "zn/Color.h"

#include <GLES2/gl2.h>

#include <vector>

namespace zn {

/// A frame of character cells drawn with WebGL: quads textured from a glyph atlas (glyphs from their own
/// rectangle, solid fills from the atlas's opaque corner), blended over black in the order they were added,
/// all in one draw call. The picture's pixels map onto a rectangle of the canvas; the rest of the canvas
/// stays black.
///
/// A frame starts black, so a black background that reaches only parts of the picture where nothing in
/// another colour was drawn yet would change no pixel: it is left out. A browser without a graphics card
/// draws every pixel in software, and on a sparse screen most backgrounds are such.
class WebGlCells {
public:
    WebGlCells();
    ~WebGlCells();
    WebGlCells(const WebGlCells&) = delete;
    WebGlCells& operator=(const WebGlCells&) = delete;

    /// Makes the shaders and uploads the atlas into the current WebGL context; false when WebGL refuses.
    bool prepare(const GlyphAtlas& atlas);
    /// Adds a quad covering `rect`, coloured by `color` times the atlas's coverage under `texels`.
    void addQuad(const PixelRect& rect, const PixelRect& texels, DrawingColor color);
    /// Adds a solid rectangle.
    void addSolid(const PixelRect& rect, DrawingColor color);
    /// Adds an opaque black rectangle to the frame, which is drawn over black.
    void addBackground(const PixelRect& rect);
    /// Draws the quads added since the last draw into `area` of a canvas `canvasHeight` pixels high, the
    /// picture being `pictureWidth` x `pictureHeight` pixels, and forgets them.
    void drawNew(const PixelArea& area, int canvasHeight, int pictureWidth, int pictureHeight);
    /// Clears the whole canvas to black, for a new frame.
    void clearCanvas(int canvasWidth, int canvasHeight);

private:
    struct Vertex {
        float x;
        float y;
        float u;
        float v;
        std::uint8_t rgba[4];
    };

    void addVertex(float x, float y, float u, float v, DrawingColor color);
    /// The tiles of the picture that the rectangle reaches, first and last column and row, both included.
    struct Tiles {
        int firstColumn;
        int firstRow;
        int lastColumn;
        int lastRow;
    };
    static Tiles tilesOf(const PixelRect& rect);
    void notePainted(const PixelRect& rect);
    bool anyPainted(const PixelRect& rect) const;

    GLuint m_program = 0;
    GLuint m_texture = 0;
    GLuint m_buffer = 0;
    GLint m_pictureSizeLocation = -1;
    GLint m_atlasSizeLocation = -1;
    float m_atlasWidth = 1.0f;
    float m_atlasHeight = 1.0f;
    std::vector<Vertex> m_vertices;
    /// For each square tile of the picture, whether a quad in another colour than black reaches into it
    /// in this frame.
    std::vector<bool> m_paintedTiles;
};

} // namespace zn
