#include "platform/CellShader.h"

namespace zn {

// Each pixel finds its cell, and its place among the cell's pixels, with the float arithmetic that decides
// which pixels a quad of the cell covers: pixel k lies in cell c when c x size <= k + 0.5 < (c + 1) x size.
// Then the cell's colours and glyph slot, and the ink at its place in the slot, blended over the fill as
// the driver's blending would do it.
const char* const CELL_FRAGMENT_SHADER = R"(
uniform sampler2D cells;
uniform sampler2D atlas;
uniform vec2 cellSize;
uniform vec2 cellsSize;
uniform vec2 atlasSize;
uniform vec2 slotSize;
uniform float slotsAcross;
varying vec2 picturePixel;

float bytes(float low, float high) {
    return floor(low * 255.0 + 0.5) + 256.0 * floor(high * 255.0 + 0.5);
}

vec2 cellOf(vec2 centre) {
    vec2 cell = floor(centre / cellSize);
    cell -= vec2(greaterThan(cell * cellSize, centre));
    cell += vec2(lessThanEqual((cell + 1.0) * cellSize, centre));
    return cell;
}

// Each of the two parts rounded to the nearest byte on its own, then added.
vec3 blended(vec3 colour, float weight) {
    return floor(colour * weight / 255.0 + 0.5);
}

void main() {
    vec2 centre = floor(picturePixel) + 0.5;
    vec2 cell = cellOf(centre);
    vec2 inCell = floor(centre) - ceil(cell * cellSize - 0.5);
    float y = (cell.y + 0.5) / cellsSize.y;
    vec4 fore = texture2D(cells, vec2((2.0 * cell.x + 0.5) / cellsSize.x, y));
    vec4 back = texture2D(cells, vec2((2.0 * cell.x + 1.5) / cellsSize.x, y));
    float slot = bytes(fore.a, back.a);
    float slotRow = floor((slot + 0.5) / slotsAcross);
    vec2 slotCorner = vec2(slot - slotRow * slotsAcross, slotRow) * slotSize;
    vec2 inAtlas = (slotCorner + inCell + 0.5) / atlasSize;
    float ink = texture2D(atlas, vec2(inAtlas.x, 1.0 - inAtlas.y)).INK;
#ifdef BLEND_IN_BYTES
    float weight = floor(ink * 255.0 + 0.5);
    vec3 foreground = floor(fore.rgb * 255.0 + 0.5);
    vec3 background = floor(back.rgb * 255.0 + 0.5);
    gl_FragColor = vec4(min(vec3(255.0), blended(foreground, weight) + blended(background, 255.0 - weight)) / 255.0,
                        1.0);
#else
    gl_FragColor = vec4(fore.rgb * ink + back.rgb * (1.0 - ink), 1.0);
#endif
}
)";

} // namespace zn
