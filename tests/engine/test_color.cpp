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

// Each named colour in turn takes other values, which every later drawing colour answers, and then its own
// again; NO_COLOR and values outside the table cannot be given any, and the standard colour still stands for
// them.
TEST(SetDrawingColorOf, GivesANamedColourItsNewValuesAndIgnoresColoursOutsideTheTable) {
    const zn::DrawingColor grey{128, 128, 128, 200};
    for (int value = 0; value < 8; ++value) {
        const zn::Color named = static_cast<zn::Color>(value);
        SCOPED_TRACE(value);
        const zn::DrawingColor own = zn::drawingColorOf(named);
        zn::setDrawingColorOf(named, grey);
        EXPECT_EQ(zn::drawingColorOf(named), grey);
        zn::setDrawingColorOf(named, own);
        EXPECT_EQ(zn::drawingColorOf(named), own);
    }
    zn::setDrawingColorOf(zn::Color::NO_COLOR, grey);
    zn::setDrawingColorOf(static_cast<zn::Color>(8), grey);
    zn::setDrawingColorOf(static_cast<zn::Color>(-2), grey);
    for (const zn::Color color :
         {zn::Color::NO_COLOR, static_cast<zn::Color>(8), static_cast<zn::Color>(-2), zn::Color::WHITE}) {
        EXPECT_EQ(zn::drawingColorOf(color), WHITE_DRAWING);
    }
    // The standard colour given other values stands for the colours without a drawing of their own too.
    zn::setDrawingColorOf(zn::STANDARD_COLOR, grey);
    EXPECT_EQ(zn::drawingColorOf(zn::Color::NO_COLOR), grey);
    zn::setDrawingColorOf(zn::STANDARD_COLOR, WHITE_DRAWING);
}

} // namespace
