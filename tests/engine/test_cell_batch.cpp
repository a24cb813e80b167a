#include <platform/CellBatch.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using zn::DrawingColor;
using zn::PixelRect;

const DrawingColor RED{255, 0, 0, 255};
const DrawingColor GREEN{0, 255, 0, 255};
const DrawingColor YELLOW{255, 255, 0, 255};
const DrawingColor BLACK{0, 0, 0, 255};
const PixelRect SOLID_TEXELS{1, 1, 0, 0};

// A batch as the platforms make them, with the solid fills' texels at the texture's corner.
zn::CellBatch emptyBatch() {
    return zn::CellBatch(SOLID_TEXELS);
}

struct QuadCase {
    const char* name;
    PixelRect rect;
    bool kept;
};

// Quads against a 100 x 50 visible area: a quad is kept when it reaches inside, even by a sliver, and left
// out when it lies wholly outside or only touches an edge.
TEST(CellBatch, KeepsOnlyQuadsThatReachIntoTheVisibleArea) {
    const QuadCase cases[] = {
        {"inside", {10, 10, 5, 5}, true},
        {"over the whole area", {-10, -10, 200, 100}, true},
        {"across the left edge", {-4, 10, 4.5f, 5}, true},
        {"across the bottom edge", {10, 49.9f, 5, 5}, true},
        {"left of it", {-20, 10, 5, 5}, false},
        {"touching the left edge", {-5, 10, 5, 5}, false},
        {"touching the right edge", {100, 10, 5, 5}, false},
        {"above it", {10, -8, 5, 5}, false},
        {"touching the bottom edge", {10, 50, 5, 5}, false},
        {"beyond a corner", {101, 51, 5, 5}, false},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        zn::CellBatch batch = emptyBatch();
        batch.setVisibleArea(PixelRect{0, 0, 100, 50});
        batch.addSolidRect(c.rect, BLACK);
        EXPECT_EQ(batch.vertexCount(), c.kept ? 6u : 0u);
    }
}

TEST(CellBatch, KeepsEveryQuadUntilAnAreaIsSet) {
    zn::CellBatch batch = emptyBatch();
    batch.addSolidRect(PixelRect{-5000, 90000, 1, 1}, BLACK);
    batch.addOutline(PixelRect{1e6f, -1e6f, 3, 3}, BLACK);
    EXPECT_EQ(batch.vertexCount(), 5 * 6u);
}

// An outline is four thin quads just outside its box; only the ones reaching into the area are kept.
TEST(CellBatch, OutlineKeepsOnlyItsVisibleSides) {
    zn::CellBatch batch = emptyBatch();
    batch.setVisibleArea(PixelRect{0, 0, 100, 50});
    batch.addOutline(PixelRect{-10, 10, 30, 20}, BLACK);
    // The box straddles the left edge: its left side lies beyond it, the other three sides reach in.
    EXPECT_EQ(batch.vertexCount(), 3 * 6u);
}

struct BackgroundCase {
    const char* name;
    std::vector<std::pair<PixelRect, DrawingColor>> before;
    // The background covers pixels 10 to 23 across and 10 to 42 down.
    PixelRect background;
    // The quads before it as the background leaves them, and the black quads it adds.
    std::vector<std::pair<PixelRect, DrawingColor>> after;
};

// A black background on a frame drawn over black can change only what quads in other colours drew before
// it. A quad whose whole side it covers is cut back to the part left uncovered; over any other quad it
// comes down to their overlap, added once; everything else of it is left out.
TEST(CellBatch, BackgroundCutsBackOrCoversOnlyEarlierColouredQuads) {
    const DrawingColor red = RED;
    const DrawingColor black = BLACK;
    const PixelRect cell{10, 10, 13, 32};
    const BackgroundCase cases[] = {
        {"over nothing", {}, cell, {}},
        {"over a black quad", {{{5, 5, 20, 20}, black}}, cell, {{{5, 5, 20, 20}, black}}},
        {"beside a red quad", {{{30, 10, 5, 5}, red}}, cell, {{{30, 10, 5, 5}, red}}},
        {"touching a red quad", {{{23, 10, 5, 5}, red}}, cell, {{{23, 10, 5, 5}, red}}},
        {"over its right side", {{{0, 12, 14, 20}, red}}, cell, {{{0, 12, 10, 20}, red}}},
        {"over its left side", {{{20, 12, 10, 20}, red}}, cell, {{{23, 12, 7, 20}, red}}},
        {"over its bottom", {{{12, 0, 5, 15}, red}}, cell, {{{12, 0, 5, 10}, red}}},
        {"over its top", {{{12, 40, 5, 10}, red}}, cell, {{{12, 42, 5, 8}, red}}},
        {"over all of it", {{{12, 12, 5, 5}, red}}, cell, {{{12, 12, 0, 5}, red}}},
        {"inside it", {{{0, 0, 100, 100}, red}}, cell, {{{0, 0, 100, 100}, red}, {cell, black}}},
        {"over its corner", {{{0, 0, 14, 14}, red}}, cell, {{{0, 0, 14, 14}, red}, {{10, 10, 4, 4}, black}}},
        {"over two of them",
         {{{0, 0, 14, 14}, red}, {{5, 5, 5, 5}, black}, {{20, 30, 10, 5}, red}},
         cell,
         {{{0, 0, 14, 14}, red}, {{5, 5, 5, 5}, black}, {{23, 30, 7, 5}, red}, {{10, 10, 4, 4}, black}}},
        {"inside one across many tiles",
         {{{-100, 50, 400, 200}, red}},
         {120, 60, 70, 130},
         {{{-100, 50, 400, 200}, red}, {{120, 60, 70, 130}, black}}},
        {"far from the origin",
         {{{5000, -3000, 20, 20}, red}},
         {5010, -2990, 20, 20},
         {{{5000, -3000, 20, 20}, red}, {{5010, -2990, 10, 10}, black}}},
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        zn::CellBatch actual = emptyBatch();
        for (const auto& quad : c.before) {
            actual.addSolidRect(quad.first, quad.second);
        }
        actual.addBackground(c.background);
        zn::CellBatch expected = emptyBatch();
        for (const auto& quad : c.after) {
            expected.addSolidRect(quad.first, quad.second);
        }
        EXPECT_TRUE(actual.sameAs(expected));
    }
}

// A glyph cut back keeps its texture where it was under the pixels that stay.
TEST(CellBatch, GlyphCutBackKeepsItsTextureInPlace) {
    zn::CellBatch actual = emptyBatch();
    actual.addGlyph(0, 0, 24, PixelRect{2, -18, 10, 18}, zn::PixelArea{40, 8, 10, 18}, YELLOW);
    actual.addBackground(PixelRect{10, 0, 20, 40});

    // The glyph's quad ran from 1 to 13 across; now it stops at 10, three texels short of its old end.
    zn::CellBatch expected = emptyBatch();
    expected.addGlyph(0, 0, 24, PixelRect{2, -18, 7, 18}, zn::PixelArea{40, 8, 7, 18}, YELLOW);
    EXPECT_TRUE(actual.sameAs(expected));
}

// Quads that were left out, or belong to an earlier frame, drew nothing that a background could cover.
TEST(CellBatch, BackgroundIgnoresQuadsNotInTheFrame) {
    zn::CellBatch batch = emptyBatch();
    batch.setVisibleArea(PixelRect{0, 0, 100, 50});
    batch.addSolidRect(PixelRect{-20, 10, 15, 10}, RED);
    batch.addBackground(PixelRect{-30, 0, 60, 40});
    EXPECT_EQ(batch.vertexCount(), 0u);

    batch.addSolidRect(PixelRect{10, 10, 10, 10}, RED);
    batch.clear();
    batch.addBackground(PixelRect{-30, 0, 60, 40});
    EXPECT_EQ(batch.vertexCount(), 0u);
}

TEST(CellBatch, SameAsComparesTheGeometryVertexForVertex) {
    const auto batchWith = [](DrawingColor color, float left) {
        zn::CellBatch batch = emptyBatch();
        batch.addSolidRect(PixelRect{left, 0, 10, 10}, color);
        return batch;
    };
    EXPECT_TRUE(batchWith(RED, 1).sameAs(batchWith(RED, 1)));
    EXPECT_FALSE(batchWith(RED, 1).sameAs(batchWith(GREEN, 1)));
    EXPECT_FALSE(batchWith(RED, 1).sameAs(batchWith(RED, 1.5f)));
    EXPECT_FALSE(batchWith(RED, 1).sameAs(emptyBatch()));
}

// Quads are drawn from the texture chosen before them: a run starts where the texture changes, a choice
// with no quad after it is only renamed, and batches that draw the same quads from other textures differ.
TEST(CellBatch, TexturesAreChosenInRunsOfQuads) {
    zn::CellBatch batch = emptyBatch();
    batch.addSolidRect(PixelRect{0, 0, 10, 10}, RED);
    batch.useTexture(24);
    batch.addSolidRect(PixelRect{10, 0, 10, 10}, RED);
    batch.useTexture(24);
    batch.addSolidRect(PixelRect{20, 0, 10, 10}, RED);
    batch.useTexture(30);
    batch.useTexture(21);
    batch.addSolidRect(PixelRect{30, 0, 10, 10}, RED);
    const std::vector<zn::CellBatch::TextureRun>& runs = batch.textureRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].firstVertex, 6u);
    EXPECT_EQ(runs[0].texture, 24u);
    EXPECT_EQ(runs[1].firstVertex, 18u);
    EXPECT_EQ(runs[1].texture, 21u);

    zn::CellBatch other = emptyBatch();
    other.addSolidRect(PixelRect{0, 0, 10, 10}, RED);
    other.useTexture(24);
    other.addSolidRect(PixelRect{10, 0, 10, 10}, RED);
    other.addSolidRect(PixelRect{20, 0, 10, 10}, RED);
    other.useTexture(22);
    other.addSolidRect(PixelRect{30, 0, 10, 10}, RED);
    EXPECT_FALSE(batch.sameAs(other));
    batch.clear();
    EXPECT_TRUE(batch.textureRuns().empty());
}

// Every frame of a program with nothing on screen compares two batches that never held a vertex.
TEST(CellBatch, TwoBatchesThatNeverHeldAVertexAreTheSame) {
    EXPECT_TRUE(emptyBatch().sameAs(emptyBatch()));
    zn::CellBatch emptied = emptyBatch();
    emptied.addSolidRect(PixelRect{0, 0, 10, 10}, RED);
    emptied.clear();
    EXPECT_TRUE(emptied.sameAs(emptyBatch()));
    EXPECT_TRUE(emptyBatch().sameAs(emptied));
}

} // namespace
