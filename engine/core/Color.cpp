#include "zn/Color.h"

namespace zn {

namespace {

const int NAMED_COLOR_COUNT = 8;

// Indexed by the colour's value, BLACK to WHITE.
const char* const COLOR_NAMES[NAMED_COLOR_COUNT] = {"black", "red",     "green", "yellow",
                                                    "blue",  "magenta", "cyan",  "white"};
// What each named colour draws as; the game may give any of them another colour.
DrawingColor drawingColors[NAMED_COLOR_COUNT] = {{0, 0, 0, 255},     {255, 0, 0, 255},    {0, 255, 0, 255},
                                                 {255, 255, 0, 255}, {0, 0, 255, 255},    {255, 0, 255, 255},
                                                 {0, 255, 255, 255}, {255, 255, 255, 255}};

} // namespace

Color colorFromName(const std::string& name) {
    for (int i = 0; i < NAMED_COLOR_COUNT; ++i) {
        if (name == COLOR_NAMES[i]) {
            return static_cast<Color>(i);
        }
    }
    return Color::NO_COLOR;
}

bool isNamedColor(Color color) {
    const int value = static_cast<int>(color);
    return value >= 0 && value < NAMED_COLOR_COUNT;
}

DrawingColor drawingColorOf(Color color) {
    return drawingColors[static_cast<int>(isNamedColor(color) ? color : STANDARD_COLOR)];
}

void setDrawingColorOf(Color named, DrawingColor color) {
    if (isNamedColor(named)) {
        drawingColors[static_cast<int>(named)] = color;
    }
}

} // namespace zn
