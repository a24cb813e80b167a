#include <zn/Color.h>

#include <gtest/gtest.h>

namespace {

struct ColorCase {
    zn::Color color;
    zn::DrawingColor drawing;
};

class DrawingColorOf : public ::testing::TestWithParam<ColorCase> {};

TEST_P(DrawingColorOf, IsTheColoursOwnOrTheStandardOneForAColourWithoutADrawing) {
    EXPECT_EQ(zn::drawingColorOf(GetParam().color), GetParam().drawing);
}

const zn::DrawingColor WHITE_DRAWING{255, 255, 255, 255};

INSTANTIATE_TEST_SUITE_P(EveryColour, DrawingColorOf,
                         ::testing::Values(ColorCase{zn::Color::BLACK, {0, 0, 0, 255}},
                                           ColorCase{zn::Color::RED, {255, 0, 0, 255}},
                                           ColorCase{zn::Color::GREEN, {0, 255, 0, 255}},
                                           ColorCase{zn::Color::YELLOW, {255, 255, 0, 255}},
                                           ColorCase{zn::Color::BLUE, {0, 0, 255, 255}},
                                           ColorCase{zn::Color::MAGENTA, {255, 0, 255, 255}},
                                           ColorCase{zn::Color::CYAN, {0, 255, 255, 255}},
                                           ColorCase{zn::Color::WHITE, WHITE_DRAWING},
                                           ColorCase{zn::Color::NO_COLOR, WHITE_DRAWING},
                                           ColorCase{static_cast<zn::Color>(8), WHITE_DRAWING},
                                           ColorCase{static_cast<zn::Color>(-2), WHITE_DRAWING}));

} // namespace
