#pragma once

#include "platform/CellBatch.h"
#include "platform/Pixels.h"
#include "platform/web/BakedFont.h"
#include "platform/web/CellLayer.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <vector>

namespace zn {

class WebGlTiles;

/// Draws frames of character cells with WebGL: the quads of a CellBatch, textured from the atlases of a baked
/// font (glyphs from their own rectangle, solid fills from an atlas's opaque corner) and blended over black
/// in the order they were added, one draw call for each run of quads from one atlas. The batch numbers its
/// textures by the font's atlases, in their order. The picture's pixels map onto a rectangle of the canvas;
/// the rest of the canvas stays black.
class WebGlCells {
public:
    /// Texture coordinates inside the atlas's opaque 2 x 2 corner square: its centre samples full coverage
    /// even with smooth sampling.
    static const PixelRect SOLID_TEXELS;

    WebGlCells() = default;
    ~WebGlCells();
    WebGlCells(const WebGlCells&) = delete;
    WebGlCells& operator=(const WebGlCells&) = delete;

    /// Makes the shaders and uploads every atlas of the font into the current WebGL context; false when WebGL
    /// refuses.
    bool prepare(const BakedFont& font);
    /// Draws the batch's quads from `firstVertex` on into `area` of a canvas `canvasHeight` pixels high, the
    /// picture being `pictureWidth` x `pictureHeight` pixels; quads added before the batch chose a texture
    /// are drawn from the atlas numbered `firstTexture`.
    void draw(const CellBatch& batch, std::size_t firstVertex, const PixelArea& area, int canvasHeight,
              int pictureWidth, int pictureHeight, unsigned int firstTexture);
    /// Draws the layer of the cells' backgrounds, as draw() does the batch's quads.
    void drawLayer(const CellLayer& layer, const PixelArea& area, int canvasHeight, int pictureWidth,
                   int pictureHeight);
    /// Clears the whole canvas to black, for a new frame.
    void clearCanvas(int canvasWidth, int canvasHeight);
    /// Draws the quads of TILESET_TEXTURE with `tiles` from now on; none are drawn while it is null.
    void useTiles(const WebGlTiles* tiles) { m_tiles = tiles; }

    /// The vertex shader of every quad of the batch: positions in picture pixels, texture coordinates in
    /// the atlas's texels, a colour.
    static const char* const VERTEX_SHADER;
    /// A linked program of the two shaders' sources, their attributes "position", "texel" and "color" at 0,
    /// 1 and 2; 0 when WebGL refuses either.
    static GLuint makeProgram(const char* vertexSource, const char* fragmentSource);

private:
    /// An atlas uploaded, with its size for the shader, which takes texture coordinates in texels.
    struct Texture {
        GLuint name;
        float width;
        float height;
    };

    /// Draws `count` vertices of the buffer from `first` on with the atlas numbered `texture`.
    void drawRun(std::size_t first, std::size_t count, unsigned int texture);

    GLuint m_program = 0;
    GLuint m_layerProgram = 0;
    GLuint m_layerTexture = 0;
    GLuint m_layerBuffer = 0;
    std::vector<Texture> m_textures;
    GLuint m_buffer = 0;
    GLint m_pictureSizeLocation = -1;
    GLint m_atlasSizeLocation = -1;
    const WebGlTiles* m_tiles = nullptr;
    /// The picture's size in the draw under way, for the tiles' runs.
    float m_pictureWidth = 0.0f;
    float m_pictureHeight = 0.0f;
};

} // namespace zn
