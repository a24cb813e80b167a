/*
 * Draws a whole grid of cells with one quad, whose fragment shader looks up each pixel in two
 * textures: the grid's texels and an atlas of glyph slots. After prepare(), knownSlot() and
 * fillSlot() bring the glyphs a frame needs into the atlas, and draw() then uploads the grid and
 * paints the canvas. The atlas is filled by pointing WebGlCells at a framebuffer, so glyphs come
 * from the same drawing code as ordinary cells. It serves one cell size at a time: knownSlot()
 * empties it when the grid's cell size changes.
 */
#include "platform/web/WebGlGrid.h"

#include "platform/CellBatch.h"
#include "platform/CellShader.h"

#include <string>

namespace zn {

namespace {

// The texture, the slots' layout, the viewport for filling and the shader's uniform all use this
// one size. At four bytes a pixel it takes 2048 * 1024 * 4 bytes, or 8 MiB.
const int ATLAS_WIDTH = 2048;
const int ATLAS_HEIGHT = 1024;

// The quad comes in clip space, with its point of the picture in pixels.
const char* const VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 texel;
varying vec2 picturePixel;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    picturePixel = texel;
}
)";

// A slot is drawn with blending, white over nothing, so its red is the glyph's coverage.
std::string fragmentShader() {
    // Red and not alpha, because blending scales alpha by itself: coverage 0.5 leaves red 1 * 0.5
    // = 0.5 but alpha 0.5 * 0.5 = 0.25. Both lines come before the shared source because a macro
    // and a default precision hold only for the text after them.
    return std::string("precision highp float;\n#define INK r\n") + CELL_FRAGMENT_SHADER;
}

// Leaves the new texture bound, which prepare() relies on. Unsmoothed, since the cells' texels are
// data that must not be mixed with their neighbours.
GLuint makeTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace

// Everything else is made after the program, so without a program there is nothing to free.
WebGlGrid::~WebGlGrid() {
    if (m_program != 0) {
        glDeleteProgram(m_program);
        glDeleteBuffers(1, &m_buffer);
        glDeleteTextures(1, &m_cells);
        glDeleteTextures(1, &m_atlas);
        glDeleteFramebuffers(1, &m_atlasFrame);
    }
}

bool WebGlGrid::prepare() {
    m_program = WebGlCells::makeProgram(VERTEX_SHADER, fragmentShader().c_str());
    if (m_program == 0) {
        return false;
    }
    glGenBuffers(1, &m_buffer);
    m_cells = makeTexture();
    // Made last, so that it is the texture bound when storage is given to it below; m_cells gets
    // its storage in draw(), once the grid's size is known.
    m_atlas = makeTexture();
    // A new texture holds zeros: every slot starts without ink, slot 0 among them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, ATLAS_WIDTH, ATLAS_HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &m_atlasFrame);
    glBindFramebuffer(GL_FRAMEBUFFER, m_atlasFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_atlas, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Back to the canvas, or later drawing would land in the atlas.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

// The pointer leads into m_slots, whose slots are reset when the cell size changes, so use it
// before asking for a grid of other cells.
std::uint32_t* WebGlGrid::knownSlot(const CellGrid& grid, char32_t codePoint, const CellGrid::Spot& spot) {
    if (grid.cellWidth() != m_atlasCellWidth || grid.cellHeight() != m_atlasCellHeight) {
        m_atlasCellWidth = grid.cellWidth();
        m_atlasCellHeight = grid.cellHeight();
        // If such cells get no slots, m_atlasReady stays false until the cell size changes again,
        // and draw() does nothing meanwhile.
        m_atlasReady = m_slots.reset(grid.widestCell(), grid.highestCell(), ATLAS_WIDTH, ATLAS_HEIGHT);
        glBindFramebuffer(GL_FRAMEBUFFER, m_atlasFrame);
        glViewport(0, 0, ATLAS_WIDTH, ATLAS_HEIGHT);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        // Glyphs are blended into their slots, so ink left from the former layout would show
        // through the new ones.
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (!m_atlasReady) {
        return nullptr;
    }
    // The size is looked up along with the code point, as a glyph is fitted to its cell and looks
    // different in a cell of another size.
    return m_slots.find(codePoint, static_cast<int>(spot.pixels.width), static_cast<int>(spot.pixels.height));
}

// When no slot is left, `slot` keeps its value and nothing is drawn. Needs a knownSlot() call
// first, which lays the slots out.
bool WebGlGrid::fillSlot(WebGlCells& cells, unsigned int texture, const PixelRect& quad,
                         const PixelRect& texels, std::uint32_t& slot) {
    std::uint32_t taken = 0;
    if (!m_slots.take(taken)) {
        return false;
    }
    // The glyph's quad as the cell would draw it, in white over nothing, moved by whole pixels into the slot:
    // the same texels land on the same pixels, and each pixel's red is the coverage the cell's would get.
    CellBatch glyph(WebGlCells::SOLID_TEXELS);
    glyph.useTexture(texture);
    // Slots start at whole pixels, so the quad keeps its fraction: left 1.5 in a slot at 40
    // becomes 41.5.
    glyph.addTexturedRect(PixelRect{static_cast<float>(m_slots.leftOf(taken)) + quad.left,
                                    static_cast<float>(m_slots.topOf(taken)) + quad.top, quad.width,
                                    quad.height},
                          texels, DrawingColor{255, 255, 255, 255});
    glBindFramebuffer(GL_FRAMEBUFFER, m_atlasFrame);
    // This changes the program, buffer, viewport and blending, so draw() sets all of these again
    // itself.
    cells.draw(glyph, 0, PixelArea{0, 0, ATLAS_WIDTH, ATLAS_HEIGHT}, ATLAS_HEIGHT, ATLAS_WIDTH, ATLAS_HEIGHT,
               texture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    slot = taken;
    return true;
}

// Slots must be filled beforehand, since this only reads the atlas; it draws nothing until
// knownSlot() has laid one out.
void WebGlGrid::draw(const CellGrid& grid) {
    if (m_program == 0 || grid.columns() == 0 || grid.rows() == 0 || !m_atlasReady) {
        return;
    }
    glViewport(0, 0, grid.pictureWidth(), grid.pictureHeight());
    glUseProgram(m_program);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_atlas);
    // Unit 0 comes last and stays active: the upload below goes to m_cells, and WebGlCells binds
    // its own textures on that unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_cells);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Each cell takes two texels side by side, so 80 x 25 cells make a texture of 160 x 25.
    const int width = 2 * grid.columns();
    // Storage is made anew only when the grid's size changes; otherwise the texels are replaced in
    // place.
    if (width != m_cellsWidth || grid.rows() != m_cellsHeight) {
        m_cellsWidth = width;
        m_cellsHeight = grid.rows();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, grid.rows(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     grid.texels().data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, grid.rows(), GL_RGBA, GL_UNSIGNED_BYTE,
                        grid.texels().data());
    }
    glUniform1i(glGetUniformLocation(m_program, "cells"), 0);
    glUniform1i(glGetUniformLocation(m_program, "atlas"), 1);
    glUniform2f(glGetUniformLocation(m_program, "cellSize"), grid.cellWidth(), grid.cellHeight());
    glUniform2f(glGetUniformLocation(m_program, "cellsSize"), static_cast<float>(width),
                static_cast<float>(grid.rows()));
    glUniform2f(glGetUniformLocation(m_program, "atlasSize"), static_cast<float>(ATLAS_WIDTH),
                static_cast<float>(ATLAS_HEIGHT));
    glUniform2f(glGetUniformLocation(m_program, "slotSize"), static_cast<float>(m_slots.slotWidth()),
                static_cast<float>(m_slots.slotHeight()));
    glUniform1f(glGetUniformLocation(m_program, "slotsAcross"), static_cast<float>(m_slots.slotsAcross()));
    const float right = static_cast<float>(grid.pictureWidth());
    const float bottom = static_cast<float>(grid.pictureHeight());
    // Two triangles over the whole canvas, each corner with its point of the picture.
    const float quad[] = {-1.0f, 1.0f,  0.0f, 0.0f,   1.0f, 1.0f, right, 0.0f, -1.0f, -1.0f, 0.0f,  bottom,
                          -1.0f, -1.0f, 0.0f, bottom, 1.0f, 1.0f, right, 0.0f, 1.0f,  -1.0f, right, bottom};
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    // The quad covers every pixel with its final colour, so whatever the canvas held is replaced,
    // not mixed in.
    glDisable(GL_BLEND);
    glDisableVertexAttribArray(2);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // A corner is four floats, 16 bytes: its position at byte 0 and its point of the picture at
    // byte 8. The null pointer means offset 0 in the bound buffer.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

} // namespace zn
