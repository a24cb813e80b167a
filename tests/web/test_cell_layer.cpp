// The layer of the page's cells' backgrounds: which fills it takes (those that give the same pixels drawn
// under the whole frame as drawn in their turn), where it keeps them, and what it refuses.
#include "platform/web/CellLayer.h"

#include <gtest/gtest.h>

namespace {

// Cells of 12.8 x 32 pixels in a 1024 x 768 picture.
const float WIDTH = 12.8f;
const float HEIGHT = 32.0f;
const zn::DrawingColor RED{200, 30, 60, 255};
const zn::DrawingColor BLUE{10, 60, 120, 255};
const zn::DrawingColor HALF_GREEN{0, 255, 0, 128};

zn::PixelRect cell(int column, int row) {
    return zn::PixelRect{static_cast<float>(column) * WIDTH, static_cast<float>(row) * HEIGHT, WIDTH, HEIGHT};
}

zn::DrawingColor texelOf(const zn::CellLayer& layer, int column, int row) {
    const std::uint8_t* texel = &layer.texels()[static_cast<std::size_t>(row * layer.columns() + column) * 4];
    return zn::DrawingColor{texel[0], texel[1], texel[2], texel[3]};
}

class CellLayerTest : public ::testing::Test {
protected:
    void SetUp() override { layer.startFrame(1024, 768); }
    zn::CellLayer layer;
};

} // namespace

TEST_F(CellLayerTest, TakesFillsOfOneGridIntoTheirCells) {
    EXPECT_FALSE(layer.hasCells());
    EXPECT_TRUE(layer.takeFill(cell(3, 2), RED));
    EXPECT_TRUE(layer.takeFill(cell(79, 23), BLUE));
    EXPECT_TRUE(layer.hasCells());
    EXPECT_EQ(layer.columns(), 80);
    EXPECT_EQ(layer.rows(), 24);
    EXPECT_EQ(layer.cellWidth(), WIDTH);
    EXPECT_EQ(texelOf(layer, 3, 2), RED);
    EXPECT_EQ(texelOf(layer, 79, 23), BLUE);
    EXPECT_EQ(texelOf(layer, 4, 2).alpha, 0);
}

TEST_F(CellLayerTest, AFillAfterSomethingDrawnInItsCellIsDrawnInItsTurn) {
    ASSERT_TRUE(layer.takeFill(cell(0, 0), RED));
    layer.noteDrawnInCell(cell(5, 1), zn::PixelRect{65.0f, 36.0f, 10.0f, 20.0f});
    EXPECT_FALSE(layer.takeFill(cell(5, 1), BLUE));
    // A glyph's quad may end on the cell's last pixel, past the cell's own edge: its neighbour stays free.
    layer.noteDrawnInCell(cell(6, 1), zn::PixelRect{77.0f, 34.0f, 13.0f, 28.0f});
    EXPECT_FALSE(layer.takeFill(cell(6, 1), BLUE));
    EXPECT_TRUE(layer.takeFill(cell(7, 1), BLUE));
    // Anything else reaches every cell it comes within a pixel of.
    layer.noteDrawn(zn::PixelRect{128.0f, 64.0f, 12.8f, 32.0f});
    for (int column : {9, 10, 11}) {
        EXPECT_FALSE(layer.takeFill(cell(column, 2), RED)) << column;
    }
    EXPECT_TRUE(layer.takeFill(cell(12, 2), RED));
}

TEST_F(CellLayerTest, NothingIsTakenOnceSomethingCameBeforeTheFirstFill) {
    layer.noteDrawn(zn::PixelRect{500.0f, 500.0f, 5.0f, 5.0f});
    EXPECT_FALSE(layer.takeFill(cell(0, 0), RED));
    EXPECT_FALSE(layer.takeFill(cell(1, 0), RED));
    EXPECT_FALSE(layer.hasCells());
    // The next frame starts afresh.
    layer.startFrame(1024, 768);
    EXPECT_TRUE(layer.takeFill(cell(1, 0), RED));
}

TEST_F(CellLayerTest, FillsOffTheGridAreDrawnInTheirTurn) {
    ASSERT_TRUE(layer.takeFill(cell(1, 1), RED));
    const zn::PixelRect off[] = {
        {WIDTH * 2.0f + 3.0f, HEIGHT, WIDTH, HEIGHT}, // between two cells
        {WIDTH * 2.0f, HEIGHT, WIDTH * 2.0f, HEIGHT}, // two cells wide
        {WIDTH * 2.0f, HEIGHT, WIDTH, HEIGHT / 2.0f}, // half a cell high
        {1024.0f, 0.0f, WIDTH, HEIGHT},               // beyond the picture
        {-WIDTH, 0.0f, WIDTH, HEIGHT},                // before it
    };
    for (const zn::PixelRect& rect : off) {
        EXPECT_FALSE(layer.takeFill(rect, BLUE)) << rect.left << " " << rect.width;
    }
}

// A fill that covers an earlier one in the layer replaces it when opaque; one that lets it show through is
// drawn in its turn, over the layer.
TEST_F(CellLayerTest, OnlyAnOpaqueFillReplacesOneInTheLayer) {
    ASSERT_TRUE(layer.takeFill(cell(2, 2), RED));
    EXPECT_FALSE(layer.takeFill(cell(2, 2), HALF_GREEN));
    EXPECT_EQ(texelOf(layer, 2, 2), RED);
    EXPECT_TRUE(layer.takeFill(cell(2, 2), BLUE));
    EXPECT_EQ(texelOf(layer, 2, 2), BLUE);
    // On a cell of its own a translucent fill is drawn over black in the layer as it would be in its turn.
    EXPECT_TRUE(layer.takeFill(cell(3, 2), HALF_GREEN));
}

TEST_F(CellLayerTest, TakesNothingOnceClosedUntilTheNextFrame) {
    ASSERT_TRUE(layer.takeFill(cell(0, 0), RED));
    layer.close();
    EXPECT_FALSE(layer.isOpen());
    EXPECT_FALSE(layer.takeFill(cell(1, 0), RED));
    layer.startFrame(1024, 768);
    EXPECT_TRUE(layer.isOpen());
    EXPECT_FALSE(layer.hasCells());
    EXPECT_EQ(texelOf(layer, 0, 0).alpha, 0);
    EXPECT_TRUE(layer.takeFill(cell(1, 0), RED));
}

TEST_F(CellLayerTest, TellsWhereItHoldsColourUnderABlackBackground) {
    EXPECT_FALSE(layer.coloursNear(cell(4, 4)));
    ASSERT_TRUE(layer.takeFill(cell(4, 4), RED));
    EXPECT_TRUE(layer.coloursNear(zn::PixelRect{4.0f * WIDTH - 1.28f, 4.0f * HEIGHT + 3.2f, WIDTH, HEIGHT}));
    EXPECT_FALSE(layer.coloursNear(cell(10, 4)));
    layer.startFrame(1024, 768);
    EXPECT_FALSE(layer.coloursNear(cell(4, 4)));
}

// A grid of more cells than the layer holds draws its fills in their turn, and allocates nothing for them.
TEST(CellLayer, AGridOfTooManyCellsMakesNoLayer) {
    zn::CellLayer layer;
    layer.startFrame(16384, 16384);
    EXPECT_FALSE(layer.takeFill(zn::PixelRect{0.0f, 0.0f, 1.0f, 1.0f}, RED));
    EXPECT_TRUE(layer.texels().empty());
    EXPECT_FALSE(layer.takeFill(zn::PixelRect{0.0f, 0.0f, 0.0f, 0.0f}, RED));
}
