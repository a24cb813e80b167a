/*
 * Holds a sprite's frames in an array sized once at construction, and notes as frames are added
 * whether they hold code points beyond ASCII or cell colours.
 */
#include "zn/Sprite.h"

#include "zn/LogManager.h"

#include <new>

namespace zn {

Sprite::Sprite(int capacity) : m_capacity(capacity), m_frames(nullptr) {
    // A negative capacity skips the allocation and is then handled like a failed one, leaving room
    // for 0 frames.
    if (capacity >= 0) {
        m_frames = new (std::nothrow) Frame[capacity];
    }
    if (m_frames == nullptr) {
        LogManager::instance().write("Sprite frame allocation failed.\n");
        m_capacity = 0;
    }
}

Sprite::~Sprite() {
    delete[] m_frames;
}

void Sprite::pushFrame(const Frame& frame) {
    // Frames beyond the capacity are dropped without a message.
    if (m_frameCount < m_capacity) {
        m_frames[m_frameCount++] = frame;
        m_holdsCodePoints = m_holdsCodePoints || frame.hasCodePointsBeyondAscii();
        m_holdsCellColors = m_holdsCellColors || frame.hasCellColors();
    }
}

void Sprite::setForeground(DrawingColor color) {
    m_foreground = color;
    m_hasForeground = true;
}

DrawingColor Sprite::getForeground() const {
    return m_hasForeground ? m_foreground : drawingColorOf(m_color);
}

bool Sprite::drawsCodePoints() const {
    return m_hasForeground || m_background.alpha != 0 || m_holdsCodePoints || m_holdsCellColors;
}

} // namespace zn
