#include "FrameCache.h"

#include <SFML/Graphics/RenderStates.hpp>

namespace zn {

void FrameCache::show(CellBatch& frame, sf::RenderTarget& target, const sf::Texture& glyphs) {
    // An empty frame draws nothing either way; only frames with cells are worth a picture.
    const bool repeats = frame.vertexCount() > 0 && frame.sameAs(m_previous);
    if (repeats && (m_pictureOfPrevious || keepPicture(frame, target.getSize(), glyphs))) {
        // The picture holds exactly the frame's pixels; copying it replaces the black frame underneath.
        target.draw(sf::Sprite(m_picture->getTexture()), sf::RenderStates(sf::BlendNone));
    } else {
        frame.draw(target, glyphs);
        m_pictureOfPrevious = false;
    }
    m_previous.swap(frame);
    frame.clear();
}

bool FrameCache::keepPicture(const CellBatch& frame, const sf::Vector2u& size, const sf::Texture& glyphs) {
    if (!m_picture) {
        m_picture = std::make_unique<sf::RenderTexture>();
    }
    if (m_picture->getSize() != size && !m_picture->create(size.x, size.y)) {
        return false;
    }
    m_picture->clear(sf::Color(0, 0, 0, 255));
    frame.draw(*m_picture, glyphs);
    m_picture->display();
    m_pictureOfPrevious = true;
    return true;
}

} // namespace zn
