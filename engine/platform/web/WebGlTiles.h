#pragma once

#include "platform/TileAtlas.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace zn {

/// A tileset's tiles in a WebGL texture, sampled at the nearest pixel, and the program that draws the runs of
/// a frame's quads taken from it: the texel's colour times the quad's, so that tinted tiles (white with
/// their coverage as alpha) take the cell's foreground and kept ones their own colours. It shares the cells'
/// vertex layout (WebGlCells), whose buffer and attributes are bound when it draws.
class WebGlTiles {
public:
    WebGlTiles() = default;
    ~WebGlTiles();
    WebGlTiles(const WebGlTiles&) = delete;
    WebGlTiles& operator=(const WebGlTiles&) = delete;

    /// Makes the program and uploads the tileset's atlas into the current WebGL context; false when WebGL
    /// refuses either, or the atlas is larger than its textures may be.
    bool prepare(const Tileset& tileset);
    /// Where the tiles lie in the texture.
    const TileAtlas& atlas() const { return m_atlas; }
    /// Draws `count` vertices of the bound buffer from `first` on, the picture being `pictureWidth` x
    /// `pictureHeight` pixels; the program in use is this one's afterwards.
    void drawRun(std::size_t first, std::size_t count, float pictureWidth, float pictureHeight) const;

private:
    TileAtlas m_atlas;
    GLuint m_program = 0;
    GLuint m_texture = 0;
    GLint m_pictureSizeLocation = -1;
    GLint m_atlasSizeLocation = -1;
};

} // namespace zn
