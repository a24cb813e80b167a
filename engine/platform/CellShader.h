#pragma once

namespace zn {

/// The fragment shader that draws a CellGrid with one quad over the picture (GLSL 1.10, and GLSL ES 1.00 for
/// WebGL), without its first lines: a platform puts before it the precision it needs and two definitions,
/// INK, the channel of the atlas's texels that holds a glyph's coverage ("a" or "r"), and, where the driver
/// blends in bytes rounding each part on its own, BLEND_IN_BYTES.
///
/// Its quad's texture coordinates are the picture's pixels (the varying `picturePixel`); its uniforms are
/// the texture of the grid's texels (`cells`, CellGrid::texels()) and its size in texels (`cellsSize`), the
/// size of a cell in pixels (`cellSize`), and the atlas of glyph slots (`atlas`, drawn into as a render
/// target, so with its rows bottom up), its size (`atlasSize`), the size of a slot (`slotSize`) and the
/// slots in one of its rows (`slotsAcross`).
extern const char* const CELL_FRAGMENT_SHADER;

} // namespace zn
