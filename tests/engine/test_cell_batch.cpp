#include "CellBatch.h"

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
    sf::FloatRect background;
    // The black quads the background must come down to.
    std::vector<sf::FloatRect> kept;
};

// A black background on a frame drawn over black can change only what quads in other colours drew before
// it: it must come down to exactly its overlaps with those, each once, and nothing else.
TEST(CellBatch, BackgroundKeepsOnlyItsOverlapsWithEarlierColouredQuads) {
    const sf::Color red = sf::Color::Red;
    const sf::Color black = sf::Color::Black;
    const BackgroundCase cases[] = {
        {"over nothing", {}, {10, 10, 13, 32}, {}},
        {"over a black quad", {{{5, 5, 20, 20}, black}}, {10, 10, 13, 32}, {}},
        {"over the right of a red quad", {{{0, 12, 14, 20}, red}}, {10, 10, 13, 32}, {{10, 12, 4, 20}}},
        {"inside a red quad", {{{0, 0, 100, 100}, red}}, {10, 10, 13, 32}, {{10, 10, 13, 32}}},
        {"beside a red quad", {{{30, 10, 5, 5}, red}}, {10, 10, 13, 32}, {}},
        {"touching a red quad", {{{23, 10, 5, 5}, red}}, {10, 10, 13, 32}, {}},
        {"over two red quads",
         {{{0, 12, 14, 5}, red}, {{5, 5, 5, 5}, black}, {{20, 30, 10, 30}, red}},
         {10, 10, 13, 32},
         {{10, 12, 4, 5}, {20, 30, 3, 12}}},
        {"over a red quad across many tiles",
         {{{-100, 50, 400, 200}, red}},
         {120, 60, 70, 130},
         {{120, 60, 70, 130}}},
        {"far from the origin",
         {{{5000, -3000, 20, 20}, red}},
         {5010, -2990, 20, 20},
         {{5010, -2990, 10, 10}}},
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        zn::CellBatch actual;
        zn::CellBatch expected;
        for (const auto& quad : c.before) {
            actual.addSolidRect(quad.first, quad.second);
            expected.addSolidRect(quad.first, quad.second);
        }
        actual.addBackground(c.background);
        for (const sf::FloatRect& kept : c.kept) {
            expected.addSolidRect(kept, black);
        }
        EXPECT_TRUE(actual.sameAs(expected));
    }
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
