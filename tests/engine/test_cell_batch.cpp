#include "CellBatch.h"

#include <gtest/gtest.h>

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
