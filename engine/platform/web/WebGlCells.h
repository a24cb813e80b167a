#pragma once

#include "platform/CellBatch.h"
#include "platform/Pixels.h"
#include "platform/web/GlyphAtlas.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace zn {

/// Draws frames of character cells with WebGL: the quads of a CellBatch, textured from a glyph atlas (glyphs
/// from their own rectangle, solid fills from the atlas's opaque corner) and blended over black in the order
/// they were added, all in one draw call. The picture's pixels map onto a rectangle of the canvas; the rest
/// of the canvas stays black.
class WebGlCells {
public:
    /// Texture coordinates inside the atlas's opaque 2 x 2 corner square: its centre samples full coverage
    /// even with smooth sampling.
    static const PixelRect SOLID_TEXELS;

    WebGlCells() = default;
    ~WebGlCells();
    WebGlCells(const WebGlCells&) = delete;
    WebGlCells& operator=(const WebGlCells&) = delete;

    /// Makes the shaders and uploads the atlas into the current WebGL context; false when WebGL refuses.
    bool prepare(const GlyphAtlas& atlas);
    /// Draws the batch's quads from `firstVertex` on into `area` of a canvas `canvasHeight` pixels high, the
    /// picture being `pictureWidth` x `pictureHeight` pixels.
    void draw(const CellBatch& batch, std::size_t firstVertex, const PixelArea& area, int canvasHeight,
              int pictureWidth, int pictureHeight);
    /// Clears the whole canvas to black, for a new frame.
    void clearCanvas(int canvasWidth, int canvasHeight);

private:
    GLuint m_program = 0;
    GLuint m_texture = 0;
    GLuint m_buffer = 0;
    GLint m_pictureSizeLocation = -1;
    GLint m_atlasSizeLocation = -1;
    float m_atlasWidth = 1.0f;
    float m_atlasHeight = 1.0f;
};

} // namespace zn
