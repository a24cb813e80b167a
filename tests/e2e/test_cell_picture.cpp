// Reading pictures of the window as the end-to-end tests do, on pictures painted here: the shades of the
// named colours, which cells show what, and how far shapes moved.
#include "CellPicture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using zn::Color;

// The pixel colour painted for the moving shapes, as opposed to Color::BLUE, the shade that
// movementOf is asked to look for.
const sf::Color BLUE = sf::Color::Blue;

// Black pixels have the shade NO_COLOR, so whatever a test leaves unpainted counts as nothing
// shown.
sf::Image blackWindow() {
    sf::Image picture;
    picture.create(1024, 768, sf::Color::Black);
    return picture;
}

// The right and bottom edges are excluded, and an empty area paints nothing, which the movement
// cases without an entering shape rely on. The area must lie inside the picture: setPixel checks
// no bounds, and a negative coordinate would turn into a huge unsigned one.
void paint(sf::Image& picture, const sf::IntRect& area, sf::Color color) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            picture.setPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y), color);
        }
    }
}

struct ShadeCase {
    sf::Color pixel;
    Color shade;
};

// GoogleTest calls this to describe a failing case. The channels are single bytes, which a stream
// would write as characters without the int conversions.
void PrintTo(const ShadeCase& c, std::ostream* out) {
    *out << "(" << int(c.pixel.r) << ", " << int(c.pixel.g) << ", " << int(c.pixel.b) << ")";
}

class Shades : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(Shades, NameTheColourAtHalfStrengthOrMore) {
    EXPECT_EQ(shadeOf(GetParam().pixel), GetParam().shade);
}

// The cases fix both limits of a channel: 128 counts as lit and 10 as dark, while 100 is neither.
// So (255, 100, 0) has no name, although its red alone is at full strength.
INSTANTIATE_TEST_SUITE_P(Pixels, Shades,
                         ::testing::Values(ShadeCase{sf::Color(255, 0, 0), Color::RED},
                                           ShadeCase{sf::Color(0, 255, 0), Color::GREEN},
                                           ShadeCase{sf::Color(200, 200, 0), Color::YELLOW},
                                           ShadeCase{sf::Color(0, 0, 128), Color::BLUE},
                                           ShadeCase{sf::Color(130, 10, 140), Color::MAGENTA},
                                           ShadeCase{sf::Color(0, 255, 255), Color::CYAN},
                                           ShadeCase{sf::Color(160, 160, 160), Color::WHITE},
                                           ShadeCase{sf::Color(100, 100, 0), Color::NO_COLOR},
                                           ShadeCase{sf::Color(255, 100, 0), Color::NO_COLOR},
                                           ShadeCase{sf::Color(0, 0, 0), Color::NO_COLOR}));

TEST(Cells, ShowTheirCharacterInItsColourOrNothing) {
    sf::Image picture = blackWindow();
    paint(picture, glyphArea(3.0f, 2), sf::Color::Yellow);
    // A neighbour's stray pixel that its background would cover anyway lies outside the cell's glyph area.
    paint(picture, sf::IntRect(static_cast<int>(5.0f * CELL_WIDTH) - 1, 64, 1, 32), sf::Color::Red);

    EXPECT_TRUE(differingCells(picture, {{3.0f, 2, '#', Color::YELLOW},
                                         {4.0f, 2, ' ', Color::YELLOW},
                                         {5.0f, 2, ' ', Color::YELLOW}})
                    .empty());
    // Each of these three expectations is wrong in one way: the colour, a blank where something is
    // painted, and a character in row 3, where nothing is.
    EXPECT_EQ(differingCells(picture, {{3.0f, 2, '#', Color::RED}}).size(), 1u);
    EXPECT_EQ(differingCells(picture, {{3.0f, 2, ' ', Color::YELLOW}}).size(), 1u);
    EXPECT_EQ(differingCells(picture, {{3.0f, 3, '#', Color::YELLOW}}).size(), 1u);
}

TEST(Cells, OfAViewTextAreCentredOnItsPlace) {
    // The label and number are laid out as " Points 12 ", 11 cells with a blank at both ends: 'P'
    // is cell 1 and '2' is cell 9. The first cell stands 5 columns left of the centre, at about
    // 66.67 - 5 = 61.67, so columns may be fractional.
    const std::vector<ExpectedCell> cells =
        cellsOfViewText("Points", "12", Color::YELLOW, zn::Vector(80.0f * 5.0f / 6.0f, 1.0f));
    // Stops the test on a wrong count, since front() and the indexing below need these cells to
    // exist.
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_FLOAT_EQ(cells.front().x, 80.0f * 5.0f / 6.0f - 5.0f);
    EXPECT_EQ(cells[1].character, 'P');
    EXPECT_EQ(cells[9].character, '2');
}

struct MovementCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    sf::IntRect before;
    sf::IntRect after;
    // A shape that comes into sight as the view moves.
    sf::IntRect entering;
    bool vertical;
    // In pixels from before to after, positive to the right or downwards: a left edge going from
    // 660 to 736 gives 76, a top edge from 290 to 74 gives -216.
    int movement;
};

void PrintTo(const MovementCase& c, std::ostream* out) {
    *out << c.name;
}

class Movement : public ::testing::TestWithParam<MovementCase> {};

TEST_P(Movement, IsTheShiftThatLinesTheShapesUp) {
    sf::Image before = blackWindow();
    sf::Image after = blackWindow();
    paint(before, GetParam().before, BLUE);
    paint(after, GetParam().after, BLUE);
    // Painted only in the later picture, so it has no counterpart to line up with and must not
    // sway the result.
    paint(after, GetParam().entering, BLUE);
    EXPECT_EQ(movementOf(before, after, Color::BLUE, GetParam().vertical), GetParam().movement);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Movement,
    ::testing::Values(MovementCase{"Left", {660, 290, 200, 190}, {620, 290, 200, 190}, {}, false, -40},
                      MovementCase{"Right", {660, 290, 200, 190}, {736, 290, 200, 190}, {}, false, 76},
                      MovementCase{"Up", {660, 290, 200, 190}, {660, 194, 200, 190}, {}, true, -96},
                      MovementCase{"UpWhileAShapeComesIn",
                                   {660, 290, 200, 190},
                                   {660, 74, 200, 190},
                                   {100, 600, 60, 168},
                                   true,
                                   -216},
                      MovementCase{"Still", {660, 290, 200, 190}, {660, 290, 200, 190}, {}, false, 0},
                      MovementCase{"NothingInSight", {}, {}, {}, false, 0}),
    [](const ::testing::TestParamInfo<MovementCase>& info) { return info.param.name; });

// Strokes that repeat every 26 pixels, as a row of "[]" characters draws them, moved by one repeat: inside
// the shape every stroke lines up again, so only the shape's ends tell the move from standing still.
TEST(Movement, OfARepeatingShapeByOneRepeatIsSeen) {
    sf::Image before = blackWindow();
    sf::Image after = blackWindow();
    // The eight repeats cover x from 400 to 601 before and from 426 to 627 after, so seven of them
    // coincide.
    for (int repeat = 0; repeat < 8; ++repeat) {
        for (int stroke : {0, 9, 17}) {
            paint(before, sf::IntRect(400 + 26 * repeat + stroke, 290, 3, 190), BLUE);
            paint(after, sf::IntRect(426 + 26 * repeat + stroke, 290, 3, 190), BLUE);
        }
    }
    // The tolerance accepts 24 to 28, which still rules out 0, the answer if the overlapping
    // strokes were taken for a shape standing still.
    EXPECT_NEAR(movementOf(before, after, Color::BLUE, false), 26, 2);
}

} // namespace
