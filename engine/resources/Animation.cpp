#include "zn/Animation.h"

#include "resources/FrameDrawing.h"
#include "zn/Sprite.h"

namespace zn {

void Animation::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    m_index = 0;
}

int Animation::draw(const Vector& position) {
    if (m_sprite == nullptr) {
        return -1;
    }
    drawSpriteFrame(*m_sprite, m_index, position, m_colorOverride);
    advance();
    return 0;
}

void Animation::advance() {
    if (m_slowdownCount == -1) {
        return;
    }
    ++m_slowdownCount;
    if (m_slowdownCount >= m_sprite->getSlowdown()) {
        m_index = (m_index + 1 < m_sprite->getFrameCount()) ? m_index + 1 : 0;
        m_slowdownCount = 0;
    }
}

Box Animation::getBox() const {
    if (m_sprite == nullptr) {
        return Box(Vector(-0.5f, -0.5f), 0.99f, 0.99f);
    }
    const float width = static_cast<float>(m_sprite->getWidth());
    const float height = static_cast<float>(m_sprite->getHeight());
    return Box(Vector(-width * 0.5f, -height * 0.5f), width, height);
}

} // namespace zn
