#pragma once

#include "Color.h"
#include "Frame.h"

#include <string>

namespace zn {

/// A labelled series of frames of one size and one colour, shown for `slowdown` draws each.
/// Sprites are made by the sprite file reader and owned by the resource manager.
class Sprite {
public:
    /// Room for `capacity` frames. If that room cannot be had (a negative capacity never can), writes
    /// "Sprite frame allocation failed." to the log and holds no frames.
    explicit Sprite(int capacity);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    ~Sprite();

    /// Copies the frame into the next slot; a frame beyond the capacity is dropped.
    void pushFrame(const Frame& frame);
    /// The frame at `index`, for 0 <= index < getFrameCount().
    const Frame& getFrame(int index) const { return m_frames[index]; }
    int getFrameCount() const { return m_frameCount; }
    int getCapacity() const { return m_capacity; }

    int getWidth() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int getHeight() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    Color getColor() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    int getSlowdown() const { return m_slowdown; }
    void setSlowdown(int slowdown) { m_slowdown = slowdown; }
    const std::string& getLabel() const { return m_label; }
    void setLabel(const std::string& label) { m_label = label; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_capacity;
    int m_frameCount = 0;
    Color m_color = STANDARD_COLOR;
    int m_slowdown = 1;
    Frame* m_frames;
    std::string m_label;
};

} // namespace zn
