#include <platform/desktop/CellBatch.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct QuadCase {
    const char* name;
    sf::FloatRect rect;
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
        zn::CellBatch batch;
        batch.setVisibleArea(sf::FloatRect(0, 0, 100, 50));
        batch.addSolidRect(c.rect, sf::Color::Black);
        EXPECT_EQ(batch.vertexCount(), c.kept ? 6u : 0u);
    }
}

TEST(CellBatch, KeepsEveryQuadUntilAnAreaIsSet) {
    zn::CellBatch batch;
    batch.addSolidRect(sf::FloatRect(-5000, 90000, 1, 1), sf::Color::Black);
    batch.addOutline(sf::FloatRect(1e6f, -1e6f, 3, 3), sf::Color::Black);
    EXPECT_EQ(batch.vertexCount(), 5 * 6u);
}

// An outline is four thin quads just outside its box; only the ones reaching into the area are kept.
TEST(CellBatch, OutlineKeepsOnlyItsVisibleSides) {
    zn::CellBatch batch;
    batch.setVisibleArea(sf::FloatRect(0, 0, 100, 50));
    batch.addOutline(sf::FloatRect(-10, 10, 30, 20), sf::Color::Black);
    // The box straddles the left edge: its left side lies beyond it, the other three sides reach in.
    EXPECT_EQ(batch.vertexCount(), 3 * 6u);
}

struct BackgroundCase {
    const char* name;
    std::vector<std::pair<sf::FloatRect, sf::Color>> before;
    // The background covers pixels 10 to 23 across and 10 to 42 down.
    sf::FloatRect background;
    // The quads before it as the background leaves them, and the black quads it adds.
    std::vector<std::pair<sf::FloatRect, sf::Color>> after;
};

// A black background on a frame drawn over black can change only what quads in other colours drew before
// it. A quad whose whole side it covers is cut back to the part left uncovered; over any other quad it
// comes down to their overlap, added once; everything else of it is left out.
TEST(CellBatch, BackgroundCutsBackOrCoversOnlyEarlierColouredQuads) {
    const sf::Color red = sf::Color::Red;
    const sf::Color black = sf::Color::Black;
    const sf::FloatRect cell(10, 10, 13, 32);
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
        zn::CellBatch actual;
        for (const auto& quad : c.before) {
            actual.addSolidRect(quad.first, quad.second);
        }
        actual.addBackground(c.background);
        zn::CellBatch expected;
        for (const auto& quad : c.after) {
            expected.addSolidRect(quad.first, quad.second);
        }
        EXPECT_TRUE(actual.sameAs(expected));
    }
}

// A glyph cut back keeps its texture where it was under the pixels that stay.
TEST(CellBatch, GlyphCutBackKeepsItsTextureInPlace) {
    sf::Glyph glyph;
    glyph.bounds = sf::FloatRect(2, -18, 10, 18);
    glyph.textureRect = sf::IntRect(40, 8, 10, 18);
    zn::CellBatch actual;
    actual.addGlyph(sf::Vector2f(0, 0), 24, glyph, sf::Color::Yellow);
    actual.addBackground(sf::FloatRect(10, 0, 20, 40));

    // The glyph's quad ran from 1 to 13 across; now it stops at 10, three texels short of its old end.
    sf::Glyph narrower = glyph;
    narrower.bounds.width = 7;
    narrower.textureRect.width = 7;
    zn::CellBatch expected;
    expected.addGlyph(sf::Vector2f(0, 0), 24, narrower, sf::Color::Yellow);
    EXPECT_TRUE(actual.sameAs(expected));
}

// Quads that were left out, or belong to an earlier frame, drew nothing that a background could cover.
TEST(CellBatch, BackgroundIgnoresQuadsNotInTheFrame) {
    zn::CellBatch batch;
    batch.setVisibleArea(sf::FloatRect(0, 0, 100, 50));
    batch.addSolidRect(sf::FloatRect(-20, 10, 15, 10), sf::Color::Red);
    batch.addBackground(sf::FloatRect(-30, 0, 60, 40));
    EXPECT_EQ(batch.vertexCount(), 0u);

    batch.addSolidRect(sf::FloatRect(10, 10, 10, 10), sf::Color::Red);
    batch.clear();
    batch.addBackground(sf::FloatRect(-30, 0, 60, 40));
    EXPECT_EQ(batch.vertexCount(), 0u);
}

TEST(CellBatch, SameAsComparesTheGeometryVertexForVertex) {
    const auto batchWith = [](sf::Color color, float left) {
        zn::CellBatch batch;
        batch.addSolidRect(sf::FloatRect(left, 0, 10, 10), color);
        return batch;
    };
    EXPECT_TRUE(batchWith(sf::Color::Red, 1).sameAs(batchWith(sf::Color::Red, 1)));
    EXPECT_FALSE(batchWith(sf::Color::Red, 1).sameAs(batchWith(sf::Color::Green, 1)));
    EXPECT_FALSE(batchWith(sf::Color::Red, 1).sameAs(batchWith(sf::Color::Red, 1.5f)));
    EXPECT_FALSE(batchWith(sf::Color::Red, 1).sameAs(zn::CellBatch()));
}

// Every frame of a program with nothing on screen compares two batches that never held a vertex.
TEST(CellBatch, TwoBatchesThatNeverHeldAVertexAreTheSame) {
    EXPECT_TRUE(zn::CellBatch().sameAs(zn::CellBatch()));
    zn::CellBatch emptied;
    emptied.addSolidRect(sf::FloatRect(0, 0, 10, 10), sf::Color::Red);
    emptied.clear();
    EXPECT_TRUE(emptied.sameAs(zn::CellBatch()));
    EXPECT_TRUE(zn::CellBatch().sameAs(emptied));
}

} // namespace
