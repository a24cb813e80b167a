#pragma once

#include "Box.h"
#include "Color.h"
#include "Vector.h"

namespace zn {

class Frame;
class Sprite;

/// One object's playback of a sprite: which frame is drawn next and how many draws the current frame has
/// had. The sprite is not owned. A slowdown count of -1 freezes the animation on its current frame.
class Animation {
public:
    /// No sprite, frame 0, no draws counted.
    Animation() = default;

    /// Plays `sprite` from its first frame; the slowdown count is left as it is.
    void setSprite(Sprite* sprite);
    /// The sprite played, or null.
    Sprite* getSprite() const { return m_sprite; }
    /// The index of the frame drawn next.
    int getIndex() const { return m_index; }
    /// Makes `index` the frame drawn next; an index outside the sprite's frames draws nothing.
    void setIndex(int index) { m_index = index; }
    /// The draws the current frame has had so far; -1 while the animation is frozen.
    int getSlowdownCount() const { return m_slowdownCount; }
    /// Sets the draws counted for the current frame; -1 freezes the animation, 0 lets it run again.
    void setSlowdownCount(int count) { m_slowdownCount = count; }
    /// The colour the frames are drawn in instead of the sprite's own, to make them stand out for a while
    /// (in its drawing colour for a sprite drawn in RGB); NO_COLOR (the default) draws them in the sprite's
    /// colour.
    Color getColorOverride() const { return m_colorOverride; }
    /// Sets the colour the frames are drawn in; NO_COLOR goes back to the sprite's own.
    void setColorOverride(Color color) { m_colorOverride = color; }

    /// Draws the current frame centred on `position` and advances the animation; -1 without a sprite. A
    /// sprite in a named colour with frames of bytes or ASCII is drawn with the character drawCell, the
    /// others with the code-point drawCell (Sprite::drawsCodePoints()).
    int draw(const Vector& position);
    /// The sprite's rectangle centred on the drawing position; a 0.99-cell square without a sprite.
    Box getBox() const;

private:
    void advance();

    Sprite* m_sprite = nullptr;
    int m_index = 0;
    int m_slowdownCount = 0;
    Color m_colorOverride = Color::NO_COLOR;
};

} // namespace zn
