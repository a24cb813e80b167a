#pragma once

#include "zn/Color.h"

namespace zn {

class Sprite;
class Vector;

/// Draws frame `index` of the sprite centred on the world position `position`, in `colorOverride` instead of
/// the sprite's own colour unless it is NO_COLOR. A frame index outside the sprite, or a frame whose text
/// does not fill its rows, draws nothing. The resources declare it and the display defines it
/// (display/FrameDrawing.cpp): an animation steps through its frames without knowing how cells are drawn.
void drawSpriteFrame(const Sprite& sprite, int index, const Vector& position, Color colorOverride);

} // namespace zn
