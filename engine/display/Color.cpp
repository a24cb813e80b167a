/*
 * Translates between colour names, Color values and drawing colours. A Color's integer value is
 * the index into both tables, so their order must match the enum's.
 */
#include "zn/Color.h"

namespace zn {

namespace {

const int NAMED_COLOR_COUNT = 8;

// Indexed by the colour's value, BLACK to WHITE.
const char* const COLOR_NAMES[NAMED_COLOR_COUNT] = {"black", "red",     "green", "yellow",
                                                    "blue",  "magenta", "cyan",  "white"};
const sf::Color DRAWING_COLORS[NAMED_COLOR_COUNT] = {sf::Color::Black,  sf::Color::Red,  sf::Color::Green,
                                                     sf::Color::Yellow, sf::Color::Blue, sf::Color::Magenta,
                                                     sf::Color::Cyan,   sf::Color::White};

} // namespace

// Matching is exact and case-sensitive: "red" gives index 1, but "Red" gives NO_COLOR.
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

// The index is not checked here, so the caller must pass a colour that isNamedColor accepts.
sf::Color drawingColorOf(Color color) {
    return DRAWING_COLORS[static_cast<int>(color)];
}

} // namespace zn
