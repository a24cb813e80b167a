#include "resources/FrameDrawing.h"

#include "zn/DisplayManager.h"
#include "zn/Sprite.h"

namespace zn {

namespace {

// Calls `drawOne(cell, index)` with the world position and the text's index of each cell, in row order, for
// the frame centred on `position`.
template <typename DrawOne> void forEachCell(const Frame& frame, const Vector& position, DrawOne drawOne) {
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

// Draws each cell as a character in the named colour.
void drawCharacters(const Sprite& sprite, const Frame& frame, const Vector& position, Color colorOverride) {
    DisplayManager& display = DisplayManager::instance();
    const Color color = colorOverride == Color::NO_COLOR ? sprite.getColor() : colorOverride;
    const std::string& text = frame.getText();
    forEachCell(frame, position,
                [&](const Vector& cell, std::size_t index) { display.drawCell(cell, text[index], color); });
}

// Draws each cell as a code point in RGB, on the sprite's background or on the cell's own colours.
void drawCodePoints(const Sprite& sprite, const Frame& frame, const Vector& position, Color colorOverride) {
    DisplayManager& display = DisplayManager::instance();
    const DrawingColor foreground =
        colorOverride == Color::NO_COLOR ? sprite.getForeground() : drawingColorOf(colorOverride);
    if (frame.hasCellColors()) {
        // A colour override still recolours every glyph; the cells keep their own backgrounds.
        const bool overridden = colorOverride != Color::NO_COLOR;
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
    const DrawingColor background = sprite.getBackground();
    forEachCell(frame, position, [&](const Vector& cell, std::size_t index) {
        display.drawCell(cell, frame.getCodePoint(index), foreground, background);
    });
}

} // namespace

void drawSpriteFrame(const Sprite& sprite, int index, const Vector& position, Color colorOverride) {
    if (index < 0 || index >= sprite.getFrameCount()) {
        return;
    }
    const Frame& frame = sprite.getFrame(index);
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
    if (sprite.drawsCodePoints()) {
        drawCodePoints(sprite, frame, position, colorOverride);
    } else {
        drawCharacters(sprite, frame, position, colorOverride);
    }
}

} // namespace zn
