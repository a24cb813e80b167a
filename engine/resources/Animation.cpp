#include "zn/Animation.h"

#include "zn/DisplayManager.h"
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
    drawFrame(position);
    advance();
    return 0;
}

void Animation::drawFrame(const Vector& position) const {
    if (m_index < 0 || m_index >= m_sprite->getFrameCount()) {
        return;
    }
    const Frame& frame = m_sprite->getFrame(m_index);
    const std::string& text = frame.getText();
    const int width = frame.getWidth();
    const int height = frame.getHeight();
    // A frame whose text does not fill its rows is drawn as an empty one, never read past its end.
    if (text.empty() || text.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return;
    }
    DisplayManager& display = DisplayManager::instance();
    // Without a window (a recorded game checked as fast as it goes) there is nothing to draw into.
    if (!display.isRunning()) {
        return;
    }
    const float halfWidth = width * 0.5f;
    const float halfHeight = height * 0.5f;
    const Color color = m_colorOverride == Color::NO_COLOR ? m_sprite->getColor() : m_colorOverride;
    for (int y = 0; y < height; ++y) {
        const float cellY = (static_cast<float>(y) + position.getY()) - halfHeight;
        for (int x = 0; x < width; ++x) {
            const float cellX = (static_cast<float>(x) + position.getX()) - halfWidth;
            display.drawCell(Vector(cellX, cellY), text[y * width + x], color);
        }
    }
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
