#include "platform/web/WebGlTiles.h"

#include "platform/web/WebGlCells.h"

namespace zn {

namespace {

// The texel's own colour, times the quad's: a tinted tile is white, so it takes the quad's colour with its
// coverage as opacity; a kept one is drawn in white, so it keeps its colours.
const char* const TILE_FRAGMENT_SHADER = R"(
precision mediump float;
uniform sampler2D atlas;
varying vec2 atlasPoint;
varying vec4 tint;
void main() {
    gl_FragColor = tint * texture2D(atlas, atlasPoint);
}
)";

} // namespace

WebGlTiles::~WebGlTiles() {
    if (m_program != 0) {
        glDeleteProgram(m_program);
    }
    if (m_texture != 0) {
        glDeleteTextures(1, &m_texture);
    }
}

bool WebGlTiles::prepare(const Tileset& tileset) {
    const TileAtlas atlas(tileset);
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    if (atlas.width() > most || atlas.height() > most) {
        return false;
    }
    m_program = WebGlCells::makeProgram(WebGlCells::VERTEX_SHADER, TILE_FRAGMENT_SHADER);
    if (m_program == 0) {
        return false;
    }
    m_pictureSizeLocation = glGetUniformLocation(m_program, "pictureSize");
    m_atlasSizeLocation = glGetUniformLocation(m_program, "atlasSize");
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlas.width(), atlas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 TileAtlas::pixelsOf(tileset).data());
    // Pixel art stays crisp at every cell size, and no tile bleeds into its neighbour's edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_atlas = atlas;
    return true;
}

void WebGlTiles::drawRun(std::size_t first, std::size_t count, float pictureWidth,
                         float pictureHeight) const {
    glUseProgram(m_program);
    glUniform2f(m_pictureSizeLocation, pictureWidth, pictureHeight);
    glUniform2f(m_atlasSizeLocation, static_cast<float>(m_atlas.width()),
                static_cast<float>(m_atlas.height()));
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

} // namespace zn
