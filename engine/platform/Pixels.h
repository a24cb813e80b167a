#pragma once

#include "zn/PixelArea.h"

namespace zn {

/// A rectangle in pixels, fractions kept: where a quad of a frame of cells is drawn.
struct PixelRect {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// Where a picture of `pictureWidth` x `pictureHeight` pixels is drawn in a window of `windowWidth` x
/// `windowHeight` pixels so that it is as large as it can be and keeps its shape: the largest rectangle of
/// the picture's proportions that fits, in whole pixels, centred, leaving bars on two sides. The picture's
/// own rectangle for an empty window or picture.
PixelArea letterbox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

/// Where the picture is drawn in the window: as letterbox() places it or, with `wholeNumbers`, scaled by
/// the largest whole number that fits and centred, so that every pixel of the picture covers the same
/// square of the window's. A window smaller than the picture leaves no whole number but 0, and then the
/// picture is shrunk as letterbox() does.
PixelArea placePicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight,
                       bool wholeNumbers);

} // namespace zn
