/*
 * Checks the arithmetic of boxes and vectors: when two boxes overlap, how vectors add, scale and
 * normalize, and where an object's box lies in the world. The overlap cases form a table that one
 * parameterized test runs through, while the other tests work out single values. Only the last
 * test creates an object, and so it has to stop the world afterwards.
 */
#include <zn/Box.h>
#include <zn/Object.h>
#include <zn/Vector.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <ostream>

using zn::Box;
using zn::Vector;

namespace {

struct OverlapCase {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Box a;
    Box b;
    bool overlap;
};

// Shows the case by its name in test listings.
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxesOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(BoxesOverlap, IsInclusiveAndSymmetric) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(zn::boxesOverlap(c.a, c.b), c.overlap);
    EXPECT_EQ(zn::boxesOverlap(c.b, c.a), c.overlap);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxesOverlap,
    ::testing::Values(OverlapCase{"SharedEdge", Box(Vector(0, 0), 1, 1), Box(Vector(1, 0), 1, 1), true},
                      OverlapCase{"GapBetween", Box(Vector(0, 0), 1, 1), Box(Vector(1.5f, 0), 1, 1), false},
                      OverlapCase{"Containment", Box(Vector(0, 0), 10, 10), Box(Vector(2, 2), 1, 1), true},
                      OverlapCase{"SharedCorner", Box(Vector(0, 0), 1, 1), Box(Vector(1, 1), 1, 1), true},
                      OverlapCase{"OverlapInXOnly", Box(Vector(0, 0), 4, 1), Box(Vector(1, 3), 1, 1), false},
                      OverlapCase{"PointsAtSameCorner", Box(Vector(3, 4), 0, 0), Box(Vector(3, 4), 0, 0),
                                  true},
                      OverlapCase{"PointsApart", Box(Vector(3, 4), 0, 0), Box(Vector(3, 5), 0, 0), false},
                      OverlapCase{"PointOnEdge", Box(Vector(2, 0), 0, 0), Box(Vector(0, 0), 2, 2), true},
                      OverlapCase{"CrossShape", Box(Vector(0, 2), 10, 1), Box(Vector(4, 0), 1, 10), true}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST(Vector, MagnitudeAndNormalize) {
    Vector v(3, 4);
    EXPECT_FLOAT_EQ(v.getMagnitude(), 5.0f);
    v.normalize();
    EXPECT_FLOAT_EQ(v.getX(), 0.6f);
    EXPECT_FLOAT_EQ(v.getY(), 0.8f);

    Vector zero;
    // A zero vector has no direction, and dividing by its length of 0 would give NaN; it has to
    // stay zero.
    zero.normalize();
    EXPECT_EQ(zero, Vector(0, 0));
}

TEST(Vector, ArithmeticAndExactEquality) {
    Vector v = Vector(1, 2) + Vector(3, 5) - Vector(0.5f, 1);
    EXPECT_EQ(v, Vector(3.5f, 6));
    v.scale(2);
    EXPECT_EQ(v, Vector(7, 12));
    // Equality has no tolerance: a difference of one millionth already makes two vectors unequal.
    EXPECT_NE(Vector(0.1f, 0), Vector(0.1f + 1e-6f, 0));
}

TEST(WorldBoxOf, MovesTheBoxByThePositionOrByAnyPlace) {
    zn::Object* object = new zn::Object;
    object->setPosition(Vector(10, 5));
    object->setBox(Box(Vector(-1, -1), 3, 2));

    // The box's corner is relative to the object: (10, 5) + (-1, -1) = (9, 4), with the size
    // unchanged.
    const Box here = zn::worldBoxOf(object);
    EXPECT_EQ(here.getCorner(), Vector(9, 4));
    EXPECT_EQ(here.getWidth(), 3);
    EXPECT_EQ(here.getHeight(), 2);

    // The given place stands in for the object's own position: (0, 0) + (-1, -1).
    EXPECT_EQ(zn::worldBoxOf(object, Vector(0, 0)).getCorner(), Vector(-1, -1));
    zn::WorldManager::instance().stop();
}

} // namespace
