#pragma once

#include "Color.h"
#include "Frame.h"

#include <string>

namespace zn {

/// A labelled series of frames of one size and one colour, shown for `slowdown` draws each.
/// Sprites are made by the sprite file reader and owned by the resource manager. A sprite of a named colour
/// and frames of bytes or ASCII is drawn a character a cell, as always; one given an RGB colour, a
/// background, or a frame with code points beyond ASCII is drawn a code point a cell, in RGB (see
/// drawsCodePoints()).
class Sprite {
public:
    /// Room for `capacity` frames. If that room cannot be had (a negative capacity never can), writes
    /// "Sprite frame allocation failed." to the log and holds no frames.
    explicit Sprite(int capacity);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    /// Destroys the frames.
    ~Sprite();

    /// Copies the frame into the next slot; a frame beyond the capacity is dropped.
    void pushFrame(const Frame& frame);
    /// The frame at `index`, for `0 <= index < getFrameCount()`.
    const Frame& getFrame(int index) const { return m_frames[index]; }
    /// The number of frames held.
    int getFrameCount() const { return m_frameCount; }
    /// The most frames the sprite can hold.
    int getCapacity() const { return m_capacity; }

    /// The width of every frame, in cells.
    int getWidth() const { return m_width; }
    /// Sets the width of every frame, in cells.
    void setWidth(int width) { m_width = width; }
    /// The height of every frame, in cells.
    int getHeight() const { return m_height; }
    /// Sets the height of every frame, in cells.
    void setHeight(int height) { m_height = height; }
    /// The colour every frame is drawn in; STANDARD_COLOR for a new sprite.
    Color getColor() const { return m_color; }
    /// Sets the colour every frame is drawn in.
    void setColor(Color color) { m_color = color; }
    /// Gives every frame the RGB colour `color`, drawn instead of the named colour, a code point a cell.
    void setForeground(DrawingColor color);
    /// Whether setForeground() gave the sprite an RGB colour of its own.
    bool hasForeground() const { return m_hasForeground; }
    /// The RGB colour setForeground() gave; without one, the drawing colour of the named colour
    /// (drawingColorOf(), which gives STANDARD_COLOR's for NO_COLOR).
    DrawingColor getForeground() const;
    /// The colour drawn under each cell of every frame; TRANSPARENT, no background, for a new sprite.
    DrawingColor getBackground() const { return m_background; }
    /// Sets the colour drawn under each cell; one that is not transparent makes the sprite drawn a code point
    /// a cell.
    void setBackground(DrawingColor color) { m_background = color; }
    /// Whether the frames are drawn a code point a cell, in RGB, with the background under each cell: true
    /// once the sprite has an RGB colour, a background that is not transparent, a frame with a code point
    /// beyond ASCII, or a frame with colours for each cell (which are drawn in place of the sprite's).
    /// Otherwise each cell is drawn as a character in the named colour.
    bool drawsCodePoints() const;
    /// How many draws each frame stays on screen; 1 (a new frame at every draw) for a new sprite.
    int getSlowdown() const { return m_slowdown; }
    /// Sets how many draws each frame stays on screen.
    void setSlowdown(int slowdown) { m_slowdown = slowdown; }
    /// The label the resource manager keeps the sprite under.
    const std::string& getLabel() const { return m_label; }
    /// Sets the label.
    void setLabel(const std::string& label) { m_label = label; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_capacity;
    int m_frameCount = 0;
    Color m_color = STANDARD_COLOR;
    bool m_hasForeground = false;
    DrawingColor m_foreground;
    DrawingColor m_background = TRANSPARENT;
    /// Whether a frame pushed holds a code point beyond ASCII.
    bool m_holdsCodePoints = false;
    /// Whether a frame pushed holds colours for each cell.
    bool m_holdsCellColors = false;
    int m_slowdown = 1;
    Frame* m_frames;
    std::string m_label;
};

} // namespace zn
