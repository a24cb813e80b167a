#pragma once

#include "CellBatch.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <memory>

namespace zn {

// Shows frames of cells, keeping the picture of a frame that repeats: a screen that does not change from
// one frame to the next (a title or guide page) is then shown with one copy of its picture instead of being
// drawn again cell by cell. A frame that differs from the one before is drawn straight into the target.
// The picture is drawn over a cleared black frame, which is what the target holds at the start of each frame.
class FrameCache {
public:
    // Shows `frame` in `target`, drawing its glyphs from `glyphs`, then empties `frame` for the next one.
    // At most two draw calls: the frame, and once per new repeating frame the copy of its picture.
    void show(CellBatch& frame, sf::RenderTarget& target, const sf::Texture& glyphs);

private:
    // Draws the frame into the picture; false if no off-screen picture can be made.
    bool keepPicture(const CellBatch& frame, const sf::Vector2u& size, const sf::Texture& glyphs);

    CellBatch m_previous;
    // Made on first use: a render texture needs a graphics context, and so a display, from its construction.
    std::unique_ptr<sf::RenderTexture> m_picture;
    bool m_pictureOfPrevious = false;
};

} // namespace zn
