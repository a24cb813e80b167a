/*
 * Draws frames of cells through WebGL with two programs, one for coloured quads textured from the
 * atlases and one for a single stretched quad of cell backgrounds. prepare() comes first: it links
 * both programs and uploads the atlases in the font's order, so that a run's texture number is an
 * index into them. In a frame, clearCanvas() paints the canvas black, drawLayer() lays the
 * backgrounds, and draw() uploads the batch's vertices and hands them run by run to drawRun().
 * Tile runs are drawn by another object from the same buffer and attributes, which works because
 * makeProgram() gives every program the same attribute numbers.
 */
#include "platform/web/WebGlCells.h"

#include "platform/web/WebGlTiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zn {

namespace {

// Positions come in the picture's pixels and texture coordinates in the atlas's, as the desktop's are, and
// the shader scales both: the same quads sample the same texels.
const char* const CELLS_VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
uniform vec2 pictureSize;
uniform vec2 atlasSize;
varying vec2 atlasPoint;
varying vec4 tint;
void main() {
    gl_Position = vec4(position.x / pictureSize.x * 2.0 - 1.0, 1.0 - position.y / pictureSize.y * 2.0, 0.0, 1.0);
    atlasPoint = texel / atlasSize;
    tint = color;
}
)";

// The atlas holds coverage only: a glyph is its colour with the coverage as opacity.
const char* const FRAGMENT_SHADER = R"(
precision mediump float;
uniform sampler2D atlas;
varying vec2 atlasPoint;
varying vec4 tint;
void main() {
    gl_FragColor = vec4(tint.rgb, tint.a * texture2D(atlas, atlasPoint).a);
}
)";

// The layer of the cells' backgrounds: a texel per cell, stretched over the cells' rectangle unsmoothed, so
// that each pixel takes the colour of the cell that holds its centre. Its one quad comes in clip space, with
// its point of the layer.
const char* const LAYER_VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 texel;
varying vec2 layerPoint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    layerPoint = texel;
}
)";

// High precision where the device has it: mediump may resolve only about a thousandth near 1,
// which on a large picture could put pixels at a cell's edge into the neighbouring cell.
const char* const LAYER_FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D layer;
varying vec2 layerPoint;
void main() {
    gl_FragColor = texture2D(layer, layerPoint);
}
)";

// Gives 0 when the source does not compile, having deleted the shader; WebGL gives no real shader
// the name 0, so makeProgram() can test for it.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link(GLuint vertexShader, GLuint fragmentShader) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    // Locations must be bound before linking, as they take effect only then. Naming an attribute
    // that a shader lacks, as the layer's lacks "color", is no error.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "texel");
    glBindAttribLocation(program, 2, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace

const PixelRect WebGlCells::SOLID_TEXELS{2.0f, 2.0f, 0.0f, 0.0f};
const char* const WebGlCells::VERTEX_SHADER = CELLS_VERTEX_SHADER;

GLuint WebGlCells::makeProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertexShader = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragmentShader = compile(GL_FRAGMENT_SHADER, fragmentSource);
    const GLuint program = vertexShader != 0 && fragmentShader != 0 ? link(vertexShader, fragmentShader) : 0;
    // A shader attached to a program lives on until the program goes, so both can be let go here
    // whether or not linking worked; deleting 0 does nothing.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    return program;
}

// Needs the WebGL context that prepare() used to be current. After a prepare() that stopped early,
// names not yet made are still 0, which the delete calls ignore.
WebGlCells::~WebGlCells() {
    if (m_program != 0) {
        glDeleteProgram(m_program);
        glDeleteBuffers(1, &m_buffer);
    }
    if (m_layerProgram != 0) {
        glDeleteProgram(m_layerProgram);
        glDeleteBuffers(1, &m_layerBuffer);
        glDeleteTextures(1, &m_layerTexture);
    }
    for (const Texture& texture : m_textures) {
        glDeleteTextures(1, &texture.name);
    }
}

// To be called once, before any drawing: it appends to m_textures and overwrites the other names
// without freeing them. On failure, a program already made stays for the destructor.
bool WebGlCells::prepare(const BakedFont& font) {
    m_program = makeProgram(VERTEX_SHADER, FRAGMENT_SHADER);
    m_layerProgram = makeProgram(LAYER_VERTEX_SHADER, LAYER_FRAGMENT_SHADER);
    if (m_program == 0 || m_layerProgram == 0) {
        return false;
    }
    glGenBuffers(1, &m_layerBuffer);
    glGenTextures(1, &m_layerTexture);
    glBindTexture(GL_TEXTURE_2D, m_layerTexture);
    // The layer's texture is as large as the grid, say 80 x 25, not a power of two. WebGL 1
    // samples such a texture as black unless it is clamped and filtered without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_pictureSizeLocation = glGetUniformLocation(m_program, "pictureSize");
    m_atlasSizeLocation = glGetUniformLocation(m_program, "atlasSize");
    glGenBuffers(1, &m_buffer);
    // Coverage is one byte a pixel with no padding between rows. With the default alignment of 4,
    // an atlas 510 pixels wide would be read as rows of 512 bytes and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const GlyphAtlas& atlas : font.atlases) {
        Texture texture{0, static_cast<float>(atlas.width), static_cast<float>(atlas.height)};
        glGenTextures(1, &texture.name);
        glBindTexture(GL_TEXTURE_2D, texture.name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, atlas.width, atlas.height, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                     atlas.coverage.data());
        // Glyphs stand at fractions of a pixel, as on the desktop, whose font texture is smooth too.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_textures.push_back(texture);
    }
    // A font without atlases counts as a failure, since nothing could be drawn from it.
    return !m_textures.empty();
}

void WebGlCells::clearCanvas(int canvasWidth, int canvasHeight) {
    glViewport(0, 0, canvasWidth, canvasHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Must run before the batch's quads of the same frame, as it blends over what is on the canvas and
// belongs under them.
void WebGlCells::drawLayer(const CellLayer& layer, const PixelArea& area, int canvasHeight, int pictureWidth,
                           int pictureHeight) {
    if (m_layerProgram == 0) {
        return;
    }
    // WebGL measures the viewport from the canvas's bottom: on a canvas 600 high, an area with top
    // 20 and height 500 starts at 600 - 20 - 500 = 80.
    glViewport(area.left, canvasHeight - area.top - area.height, area.width, area.height);
    glUseProgram(m_layerProgram);
    glBindTexture(GL_TEXTURE_2D, m_layerTexture);
    // The texture is specified anew each time because the grid may change size between frames.
    // Four bytes a texel keep the rows aligned under any unpack alignment up to 4.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, layer.columns(), layer.rows(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 layer.texels().data());
    // The cells' rectangle, from the picture's top-left corner, in clip space.
    const float right =
        layer.cellWidth() * static_cast<float>(layer.columns()) / static_cast<float>(pictureWidth) * 2.0f -
        1.0f;
    // Clip space runs from 1 at the top to -1 at the bottom: 25 rows of 20 pixels in a picture 800
    // high end at 1 - 500 / 800 * 2 = -0.25.
    const float bottom = 1.0f - layer.cellHeight() * static_cast<float>(layer.rows()) /
                                    static_cast<float>(pictureHeight) * 2.0f;
    // Two triangles, each corner its place and its point of the layer.
    struct Corner {
        float x;
        float y;
        float u;
        float v;
    };
    // The first row uploaded lies at v = 0, so the top corners take v = 0 and the layer stands
    // upright.
    const Corner quad[] = {{-1.0f, 1.0f, 0.0f, 0.0f},   {right, 1.0f, 1.0f, 0.0f},
                           {-1.0f, bottom, 0.0f, 1.0f}, {-1.0f, bottom, 0.0f, 1.0f},
                           {right, 1.0f, 1.0f, 0.0f},   {right, bottom, 1.0f, 1.0f}};
    glBindBuffer(GL_ARRAY_BUFFER, m_layerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    // Cells without a fill are transparent texels, so blending leaves the black canvas showing
    // there.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // draw() leaves the colour array enabled, but this program has no colour and the layer's
    // buffer holds none; draw() enables it again for itself.
    glDisableVertexAttribArray(2);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner),
                          reinterpret_cast<const void*>(offsetof(Corner, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner),
                          reinterpret_cast<const void*>(offsetof(Corner, u)));
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// Only the vertices from firstVertex on are uploaded, so vertex firstVertex of the batch is vertex
// 0 of the buffer, and every run's start is shifted by that much.
void WebGlCells::draw(const CellBatch& batch, std::size_t firstVertex, const PixelArea& area,
                      int canvasHeight, int pictureWidth, int pictureHeight, unsigned int firstTexture) {
    const std::vector<CellBatch::Vertex>& vertices = batch.vertices();
    if (firstVertex >= vertices.size() || m_program == 0) {
        return;
    }
    // The canvas counts rows from its bottom.
    glViewport(area.left, canvasHeight - area.top - area.height, area.width, area.height);
    glUseProgram(m_program);
    // Kept in members because drawRun() passes the size on to the tiles' program, which has its
    // own uniforms.
    m_pictureWidth = static_cast<float>(pictureWidth);
    m_pictureHeight = static_cast<float>(pictureHeight);
    glUniform2f(m_pictureSizeLocation, m_pictureWidth, m_pictureHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    const std::size_t count = vertices.size() - firstVertex;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(CellBatch::Vertex)),
                 vertices.data() + firstVertex, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    const GLsizei stride = sizeof(CellBatch::Vertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(CellBatch::Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(CellBatch::Vertex, u)));
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(CellBatch::Vertex, color)));
    // The runs that reach past firstVertex, each from its start (or firstVertex) to the next one's.
    const std::vector<CellBatch::TextureRun>& runs = batch.textureRuns();
    unsigned int texture = firstTexture;
    std::size_t start = firstVertex;
    // A run is drawn when the next one shows where it ends. With firstVertex 6, 24 vertices and
    // runs at 0 (texture 0) and 12 (texture 1), the first only sets the texture, the second draws
    // 6 vertices from 0 with texture 0, and the call after the loop draws 12 from 6 with texture
    // 1.
    for (const CellBatch::TextureRun& run : runs) {
        if (run.firstVertex > start) {
            drawRun(start - firstVertex, run.firstVertex - start, texture);
            start = run.firstVertex;
        }
        texture = run.texture;
    }
    drawRun(start - firstVertex, vertices.size() - start, texture);
}

// Expects draw()'s buffer, attributes and program to be set. Empty runs and numbers without an
// atlas draw nothing, which also covers tile runs while m_tiles is null.
void WebGlCells::drawRun(std::size_t first, std::size_t count, unsigned int texture) {
    if (count != 0 && texture == TILESET_TEXTURE && m_tiles != nullptr) {
        m_tiles->drawRun(first, count, m_pictureWidth, m_pictureHeight);
        // The tiles switched to their own program; the next run of glyphs needs this one back.
        glUseProgram(m_program);
        glUniform2f(m_pictureSizeLocation, m_pictureWidth, m_pictureHeight);
        return;
    }
    if (count == 0 || texture >= m_textures.size()) {
        return;
    }
    const Texture& atlas = m_textures[texture];
    // Set for each run, as atlases may differ in size and the vertices carry texels, which the
    // shader divides by it.
    glUniform2f(m_atlasSizeLocation, atlas.width, atlas.height);
    // The sampler uniform is left at its default of 0, so texture unit 0 must be the active one
    // here.
    glBindTexture(GL_TEXTURE_2D, atlas.name);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

} // namespace zn
