/*
 * Works out where a picture goes in a window, by a fractional scale or a whole one. The
 * whole-number way falls back on the fractional one whenever it cannot apply.
 */
#include "platform/Pixels.h"

#include <algorithm>
#include <cmath>

namespace zn {

PixelArea letterbox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) {
        return PixelArea{0, 0, std::max(pictureWidth, 0), std::max(pictureHeight, 0)};
    }
    // The tighter axis decides: 1024 x 768 in 1920 x 1080 takes 1.40625 rather than 1.875, giving
    // 1440 x 1080 at (240, 0).
    const float scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(pictureWidth),
                                 static_cast<float>(windowHeight) / static_cast<float>(pictureHeight));
    // The cap keeps rounding from exceeding the window.
    const int width =
        std::min(static_cast<int>(std::lround(static_cast<float>(pictureWidth) * scale)), windowWidth);
    const int height =
        std::min(static_cast<int>(std::lround(static_cast<float>(pictureHeight) * scale)), windowHeight);
    return PixelArea{(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

PixelArea placePicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight,
                       bool wholeNumbers) {
    if (!wholeNumbers || pictureWidth <= 0 || pictureHeight <= 0) {
        return letterbox(windowWidth, windowHeight, pictureWidth, pictureHeight);
    }
    // Integer division drops the fraction: 1024 x 768 in 2560 x 1600 gets scale 2, so 2048 x 1536
    // at (256, 32). An empty window gives less than 1.
    const int scale = std::min(windowWidth / pictureWidth, windowHeight / pictureHeight);
    if (scale < 1) {
        return letterbox(windowWidth, windowHeight, pictureWidth, pictureHeight);
    }
    const int width = pictureWidth * scale;
    const int height = pictureHeight * scale;
    return PixelArea{(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

} // namespace zn
