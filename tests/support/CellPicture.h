#pragma once

#include <zn/Color.h>
#include <zn/Frame.h>
#include <zn/Vector.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <string>
#include <vector>

// Reading a picture of the game's 1024 x 768 window the way a player reads it: 80 x 24 character cells of
// 12.8 x 32 pixels, each character drawn in one of the engine's named colours on a black background that
// sits a tenth of a cell left of and below the cell.

const float CELL_WIDTH = 1024.0f / 80.0f;
const float CELL_HEIGHT = 768.0f / 24.0f;

// Whether the pixel shows the named colour at half strength or more, and nothing of the channels that the
// colour lacks.
bool isShadeOf(sf::Color pixel, zn::Color color);

// The named colour a pixel shows at half strength or more (a glyph's smoothed edge is a darker shade of
// its colour); NO_COLOR for black and for anything that is not a shade of one named colour.
zn::Color shadeOf(sf::Color pixel);

// The pixels of the cell whose left edge is at column x (fractional for text that is centred on a
// fractional place) in the row where only that cell's own character can show: inside its own background,
// clear of the strips that its neighbours' backgrounds cover.
sf::IntRect glyphArea(float x, int row);

// The pixels of whole rows of cells, from column `left` up to (not including) `right`.
sf::IntRect cellsArea(float left, float right, int firstRow, int lastRow);

// How many pixels of the area show the colour.
int pixelsOf(const sf::Image& picture, const sf::IntRect& area, zn::Color color);

// Whether the two pictures show the colour at exactly the same pixels of the area.
bool sameShapeIn(const sf::Image& a, const sf::Image& b, const sf::IntRect& area, zn::Color color);

// A character the picture should show: its cell, the character (a blank shows nothing) and its colour.
struct ExpectedCell {
    float x;
    int row;
    char character;
    zn::Color color;
};

// The cells of a frame drawn in the colour with its centre at a place of the view, as sprites are drawn.
std::vector<ExpectedCell> cellsOfFrame(const zn::Frame& frame, zn::Color color, const zn::Vector& centre);

// The cells of a text centred on a place of the view as a view object draws it: its first character
// half its length, rounded down, left of the place.
std::vector<ExpectedCell> cellsOfText(const std::string& text, zn::Color color, const zn::Vector& place);

// The cells of a bordered view object's text (a blank, the label, a blank, the value, a blank) centred on
// its place in the view.
std::vector<ExpectedCell> cellsOfViewText(const std::string& label, const std::string& value, zn::Color color,
                                          const zn::Vector& place);

// Whether the picture shows the cell as expected: its character in its colour, or nothing for a blank.
// Which character a lit cell holds is not read.
bool showsAsExpected(const sf::Image& picture, const ExpectedCell& cell);

// The cells the picture does not show as expected.
std::vector<ExpectedCell> differingCells(const sf::Image& picture, const std::vector<ExpectedCell>& expected);

// How far, in pixels and in steps of four, the shapes in the colour moved along one axis from `before` to
// `after`: the shift along that axis that lines the two pictures up best, each shape taken as solid where
// its characters leave gaps of less than a cell along the axis. 0 when nothing of the colour
// shows, when the pictures differ in size, and when no shift along that axis takes away at least a fifth of
// the difference between them (the shapes changed without moving, or moved along the other axis).
int movementOf(const sf::Image& before, const sf::Image& after, zn::Color color, bool vertical);
