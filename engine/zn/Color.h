#pragma once

#include <cstdint>
#include <string>

namespace zn {

/// The engine's colours. NO_COLOR has no drawing colour of its own: a character drawn in it takes the
/// colour of the last character drawn in a named colour.
enum class Color : int {
    NO_COLOR = -1, ///< No colour of its own: the colour of the last character drawn in a named colour.
    BLACK,         ///< "black": red 0, green 0, blue 0.
    RED,           ///< "red": 255, 0, 0.
    GREEN,         ///< "green": 0, 255, 0.
    YELLOW,        ///< "yellow": 255, 255, 0.
    BLUE,          ///< "blue": 0, 0, 255.
    MAGENTA,       ///< "magenta": 255, 0, 255.
    CYAN,          ///< "cyan": 0, 255, 255.
    WHITE,         ///< "white": 255, 255, 255.
};

/// A colour as it is drawn: red, green, blue and alpha (opacity), 0 to 255 each.
struct DrawingColor {
    std::uint8_t red = 0;     ///< Red, 0 to 255.
    std::uint8_t green = 0;   ///< Green, 0 to 255.
    std::uint8_t blue = 0;    ///< Blue, 0 to 255.
    std::uint8_t alpha = 255; ///< Opacity: 0 is transparent, 255 opaque.

    /// Whether both are the same colour.
    bool operator==(const DrawingColor& other) const {
        return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
    }
    /// Whether the two colours differ.
    bool operator!=(const DrawingColor& other) const { return !(*this == other); }
};

/// No colour at all: a background in it is not drawn.
const DrawingColor TRANSPARENT{0, 0, 0, 0};

/// The colour of new sprites and view objects.
const Color STANDARD_COLOR = Color::WHITE;

/// The colour whose sprite-file name ("black", "red", ... "white") is exactly `name`; NO_COLOR otherwise.
Color colorFromName(const std::string& name);

/// Whether the colour is one of the eight named colours.
bool isNamedColor(Color color);

/// The drawing colour of a named colour: the one setDrawingColorOf() gave it, or the table's above (opaque);
/// for NO_COLOR, or any value that names no colour, that of STANDARD_COLOR.
DrawingColor drawingColorOf(Color color);

/// Gives a named colour (BLACK ... WHITE) the drawing colour `color` from now on, for every drawing; the
/// colours of the table until set. NO_COLOR and values outside the table are ignored.
void setDrawingColorOf(Color named, DrawingColor color);

} // namespace zn
