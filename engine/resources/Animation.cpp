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
    const std::size_t cells =
        static_cast<std::size_t>(frame.getWidth()) * static_cast<std::size_t>(frame.getHeight());
    // A frame whose text does not fill its rows is drawn as an empty one, never read past its end.
    if (frame.getText().empty() || frame.getLength() < cells) {
        return;
    }
    // Without a picture (a recorded game checked as fast as it goes) there is nothing to draw into.
    if (!DisplayManager::instance().showsPicture()) {
        return;
    }
    if (m_sprite->drawsCodePoints()) {
        drawCodePoints(frame, position);
    } else {
        drawCharacters(frame, position);
    }
}

void Animation::drawCharacters(const Frame& frame, const Vector& position) const {
    DisplayManager& display = DisplayManager::instance();
    const Color color = m_colorOverride == Color::NO_COLOR ? m_sprite->getColor() : m_colorOverride;
    const std::string& text = frame.getText();
    forEachCell(frame, position,
                [&](const Vector& cell, std::size_t index) { display.drawCell(cell, text[index], color); });
}

void Animation::drawCodePoints(const Frame& frame, const Vector& position) const {
    DisplayManager& display = DisplayManager::instance();
    const DrawingColor foreground =
        m_colorOverride == Color::NO_COLOR ? m_sprite->getForeground() : drawingColorOf(m_colorOverride);
    const DrawingColor background = m_sprite->getBackground();
    if (frame.hasCellColors()) {
        // A colour override still recolours every glyph; the cells keep their own backgrounds.
        const bool overridden = m_colorOverride != Color::NO_COLOR;
        forEachCell(frame, position, [&](const Vector& cell, std::size_t index) {
            // A blank on no background is a hole in the picture (REXPaint's transparent cells): even a
            // tileset whose blank tile has ink draws nothing there.
            const DrawingColor cellBackground = frame.getBackground(index);
            if (cellBackground.alpha == 0 && frame.getCodePoint(index) == U' ') {
                return;
            }
            display.drawCell(cell, frame.getCodePoint(index),
                             overridden ? foreground : frame.getForeground(index), cellBackground);
        });
        return;
    }
    forEachCell(frame, position, [&](const Vector& cell, std::size_t index) {
        display.drawCell(cell, frame.getCodePoint(index), foreground, background);
    });
}

template <typename DrawOne>
void Animation::forEachCell(const Frame& frame, const Vector& position, DrawOne drawOne) {
    const int width = frame.getWidth();
    const int height = frame.getHeight();
    const float halfWidth = width * 0.5f;
    const float halfHeight = height * 0.5f;
    for (int y = 0; y < height; ++y) {
        const float cellY = (static_cast<float>(y) + position.getY()) - halfHeight;
        for (int x = 0; x < width; ++x) {
            const float cellX = (static_cast<float>(x) + position.getX()) - halfWidth;
            drawOne(Vector(cellX, cellY), static_cast<std::size_t>(y) * width + x);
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
