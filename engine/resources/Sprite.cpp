/*
 * Holds frames in an array allocated once for a fixed capacity and freed with the sprite; frames
 * pushed beyond that are dropped.
 */
#include "zn/Sprite.h"

#include "zn/LogManager.h"

#include <new>

namespace zn {

Sprite::Sprite(int capacity) : m_capacity(capacity), m_frames(nullptr) {
    if (capacity >= 0) {
        m_frames = new (std::nothrow) Frame[capacity];
    }
    if (m_frames == nullptr) {
        LogManager::instance().write("Sprite frame allocation failed.\n");
        // With no array, a capacity of 0 makes pushFrame write nothing.
        m_capacity = 0;
    }
}

Sprite::~Sprite() {
    delete[] m_frames;
}

void Sprite::pushFrame(const Frame& frame) {
    if (m_frameCount < m_capacity) {
        m_frames[m_frameCount++] = frame;
    }
}

} // namespace zn
