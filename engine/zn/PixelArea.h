#pragma once

namespace zn {

/// A rectangle of whole pixels: where the picture stands in the window.
struct PixelArea {
    int left = 0;   ///< The left edge, in pixels from the window's left.
    int top = 0;    ///< The top edge, in pixels from the window's top.
    int width = 0;  ///< The width, in pixels.
    int height = 0; ///< The height, in pixels.

    /// Whether both are the same rectangle.
    bool operator==(const PixelArea& other) const {
        return left == other.left && top == other.top && width == other.width && height == other.height;
    }
};

} // namespace zn
