// Snareballs and Staticores: aiming, entering the arena, and what touching each kind of object does.
#include "GameFixture.h"

#include "arena/Obstacle.h"
#include "creatures/Sparkit.h"
#include "enemies/Snareball.h"
#include "enemies/Staticore.h"
#include "hud/Points.h"
#include "replays/CalendarSecond.h"

#include <zn/EventCollision.h>
#include <zn/WorldManager.h>

#include <cmath>
#include <cstdlib>

namespace {

// The first calendar second from `from` on whose first draw `a` has a % 3 == 0 (wantOffset) or not.
long secondWhoseAim(bool wantOffset, long from = GameFixture::FIXED_SECOND) {
    // The search has no limit and relies on both kinds of seed being common. It leaves std::rand
    // seeded with the second it found, so a caller that needs certain draws must seed again.
    for (long second = from;; ++second) {
        std::srand(static_cast<unsigned int>(second));
        if ((std::rand() % 3 == 0) == wantOffset) {
            return second;
        }
    }
}

// Enemies aim at the centre of the view, so the view must be set before a test creates one. The
// draws of an aim are seeded with the calendar second, so tests that need a certain heading fix
// that too.
class Enemies : public GameFixture {
protected:
    // Centres the view on (120, 36).
    void SetUp() override {
        GameFixture::SetUp();
        zn::WorldManager::instance().setView(zn::Box(zn::Vector(80.0f, 24.0f), 80.0f, 24.0f));
    }
};

TEST_F(Enemies, SnareballFromTheTopHeadsStraightForTheViewCentreAndEntersAfterFortyOneMoves) {
    fixCalendarSecond(secondWhoseAim(false));
    Snareball* ball = new Snareball(120, 0);
    EXPECT_EQ(ball->getType(), "Enemy");
    EXPECT_EQ(ball->getName(), "Snareball");
    EXPECT_EQ(spriteOf(ball), "snareball");
    EXPECT_EQ(ball->getVelocity(), zn::Vector(0.0f, 0.2f));

    // 40 moves of 0.2 make 8 on paper, which is the region's edge, but the rounded float sum ends
    // just short of it.
    frames(40);
    EXPECT_LT(ball->getPosition().getY(), 8.0f);
    frame();
    EXPECT_GT(ball->getPosition().getY(), 8.0f) << "41 moves";
    EXPECT_EQ(ball->getSolidity(), zn::Solidity::INTANGIBLE);
    EXPECT_EQ(ball->getEntered(), 0);
    // Entering is decided in the step, which comes before the move, so an enemy that has just
    // crossed the edge stays intangible until the next frame looks at its position.
    frame();
    EXPECT_EQ(ball->getSolidity(), zn::Solidity::PASSABLE);
    EXPECT_EQ(ball->getEntered(), 1);
}

TEST_F(Enemies, OneAimInThreeLandsUpToTenCellsOffCentreAlongOneAxis) {
    const long second = secondWhoseAim(true);
    // Repeats the enemy's own draws in their order: whether to shift, which way and how far. A
    // draw added to the aim or taken from it breaks this expectation.
    std::srand(static_cast<unsigned int>(second));
    std::rand();
    const int q = std::rand() % 4;
    const float offset = static_cast<float>(std::rand() % 11);
    // From (120, 0) the centre is 36 cells straight down.
    const float shifts[4][2] = {{-offset, 0.0f}, {offset, 0.0f}, {0.0f, -offset}, {0.0f, offset}};
    const float dx = shifts[q][0];
    const float dy = 36.0f + shifts[q][1];
    // With q 1 and an offset of 10 the way is (10, 36), its length about 37.36 and the velocity
    // about (0.054, 0.193). The vertical part stays between 26 and 46, so the length is never 0.
    const float length = std::sqrt(dx * dx + dy * dy);

    fixCalendarSecond(second);
    const Staticore* core = new Staticore(120, 0);
    EXPECT_NEAR(core->getVelocity().getX(), dx / length / 5.0f, 1e-6f);
    EXPECT_NEAR(core->getVelocity().getY(), dy / length / 5.0f, 1e-6f);
    EXPECT_FLOAT_EQ(core->getSpeed(), 0.2f);
}

TEST_F(Enemies, AimsInOneSecondFromOnePlaceAgree) {
    for (bool offset : {false, true}) {
        fixCalendarSecond(secondWhoseAim(offset));
        // Each aim seeds the generator afresh, so the second enemy gets the same draws as the
        // first and not the ones that follow them.
        const Snareball* first = new Snareball(0, 36);
        const Staticore* second = new Staticore(0, 36);
        EXPECT_EQ(first->getVelocity(), second->getVelocity());
    }
}

TEST_F(Enemies, EnemyOnTheTargetStandsStill) {
    // This first aim is made before the second is fixed and may be shifted. The aim repeated below
    // has no shift and finds its target at distance 0, where there is no length to divide by.
    const Snareball* ball = new Snareball(120, 36);
    fixCalendarSecond(secondWhoseAim(false));
    const_cast<Snareball*>(ball)->aim();
    EXPECT_EQ(ball->getVelocity(), zn::Vector(0.0f, 0.0f));
}

struct InnerRegionCase {
    float x;
    float y;
    bool inside;
};

class InnerRegion : public Enemies, public ::testing::WithParamInterface<InnerRegionCase> {};

TEST_P(InnerRegion, EnemiesBecomePassableOnlyStrictlyInsideIt) {
    Snareball* ball = new Snareball(0, 0);
    ball->setPosition(zn::Vector(GetParam().x, GetParam().y));
    // Called directly, so that no move follows and the position tested is exactly the one set.
    ball->step();
    EXPECT_EQ(ball->getSolidity(), GetParam().inside ? zn::Solidity::PASSABLE : zn::Solidity::INTANGIBLE);
    EXPECT_EQ(ball->getEntered(), GetParam().inside ? 1 : 0);
}

// The region runs from 9 to 231 across and from 8 to 64 down. Each edge is tried on the line
// itself, which counts as outside, and 0.01 further in.
INSTANTIATE_TEST_SUITE_P(
    Enemies, InnerRegion,
    ::testing::Values(InnerRegionCase{9.0f, 36.0f, false}, InnerRegionCase{9.01f, 36.0f, true},
                      InnerRegionCase{231.0f, 36.0f, false}, InnerRegionCase{230.99f, 36.0f, true},
                      InnerRegionCase{120.0f, 8.0f, false}, InnerRegionCase{120.0f, 8.01f, true},
                      InnerRegionCase{120.0f, 64.0f, false}, InnerRegionCase{120.0f, 63.99f, true}));

TEST_F(Enemies, EnteredEnemyStaysEnteredAfterLeavingTheRegion) {
    Snareball* ball = new Snareball(120, 36);
    ball->step();
    // Back outside the region: entering works one way only, and the next step must not undo it.
    ball->setPosition(zn::Vector(2.0f, 2.0f));
    ball->step();
    EXPECT_EQ(ball->getEntered(), 1);
    EXPECT_EQ(ball->getSolidity(), zn::Solidity::PASSABLE);
}

enum class Reaction { NOTHING, REMOVED, REMOVED_FOR_A_POINT, AIMED_AGAIN };

// otherType is given to a plain zn::Object, so the reaction can depend only on the type string and
// not on the other object's class.
struct TouchCase {
    const char* enemy;
    const char* otherType;
    bool entered;
    Reaction reaction;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// TouchCase.
void PrintTo(const TouchCase& c, std::ostream* out) {
    *out << c.enemy << " touching " << c.otherType << (c.entered ? " after entering" : " before entering");
}

class Touches : public Enemies, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(Touches, EachKindReactsByItsTable) {
    const TouchCase& c = GetParam();
    new Points;
    Enemy* enemy = std::string(c.enemy) == "Snareball" ? static_cast<Enemy*>(new Snareball(120, 60))
                                                       : static_cast<Enemy*>(new Staticore(120, 60));
    if (c.entered) {
        enemy->step();
    }
    zn::Object* other = new zn::Object;
    other->setType(c.otherType);
    // Level, with no vertical part, so that a new aim shows up as a velocity pointing upward.
    enemy->setVelocity(zn::Vector(0.2f, 0.0f));

    // Both orders of the two objects: the enemy as the mover, and as the object in the way.
    for (bool enemyMoves : {true, false}) {
        const zn::EventCollision collision(enemyMoves ? enemy : other, enemyMoves ? other : enemy,
                                           zn::Vector());
        // A removal only marks the enemy for deletion, so it is still there to answer the second
        // touch and pays again.
        enemy->handleEvent(&collision);
    }
    // Read before the frame, which deletes a removed enemy. The velocity is then set to zero so
    // that a surviving enemy does not move into anything.
    const zn::Vector velocity = enemy->getVelocity();
    enemy->setVelocity(zn::Vector(0.0f, 0.0f));
    frame();

    const bool gone = objectsOfType("Enemy").empty();
    EXPECT_EQ(gone, c.reaction == Reaction::REMOVED || c.reaction == Reaction::REMOVED_FOR_A_POINT);
    EXPECT_EQ(shownValue("Points"), c.reaction == Reaction::REMOVED_FOR_A_POINT ? 2 : 0)
        << "one point for each of the two touches";
    // Even a shifted aim goes to a y of 46 at most, which is above 60, so the sign is certain.
    if (!gone) {
        // Aiming again from (120, 60) points up toward the view centre; otherwise the heading is untouched.
        EXPECT_EQ(velocity.getY() < 0.0f, c.reaction == Reaction::AIMED_AGAIN);
    }
}

// The two kinds differ only at walls and obstacles, where a Snareball breaks and a Staticore aims
// again. A wall does nothing before entering, so enemies can come in across it.
INSTANTIATE_TEST_SUITE_P(
    Enemies, Touches,
    ::testing::Values(TouchCase{"Snareball", "Player", true, Reaction::REMOVED_FOR_A_POINT},
                      TouchCase{"Snareball", "Wall", true, Reaction::REMOVED},
                      TouchCase{"Snareball", "Wall", false, Reaction::NOTHING},
                      TouchCase{"Snareball", "Obstacle", true, Reaction::REMOVED},
                      TouchCase{"Snareball", "BoulderCage", true, Reaction::REMOVED_FOR_A_POINT},
                      TouchCase{"Snareball", "Arcbolt", true, Reaction::REMOVED_FOR_A_POINT},
                      TouchCase{"Snareball", "PulseRing", true, Reaction::REMOVED_FOR_A_POINT},
                      TouchCase{"Snareball", "FlurryStar", true, Reaction::REMOVED_FOR_A_POINT},
                      TouchCase{"Snareball", "Enemy", true, Reaction::NOTHING},
                      TouchCase{"Snareball", "Spawner", true, Reaction::NOTHING},
                      TouchCase{"Staticore", "Player", true, Reaction::REMOVED_FOR_A_POINT},
                      TouchCase{"Staticore", "Wall", true, Reaction::AIMED_AGAIN},
                      TouchCase{"Staticore", "Wall", false, Reaction::NOTHING},
                      TouchCase{"Staticore", "Obstacle", true, Reaction::AIMED_AGAIN},
                      TouchCase{"Staticore", "BoulderCage", true, Reaction::REMOVED_FOR_A_POINT},
                      TouchCase{"Staticore", "Arcbolt", true, Reaction::REMOVED_FOR_A_POINT},
                      TouchCase{"Staticore", "PulseRing", true, Reaction::REMOVED_FOR_A_POINT},
                      TouchCase{"Staticore", "FlurryStar", true, Reaction::REMOVED_FOR_A_POINT},
                      TouchCase{"Staticore", "Enemy", true, Reaction::NOTHING}));

TEST_F(Enemies, StaticoreTurnsAtAnObstacleInsteadOfBreaking) {
    fixCalendarSecond(secondWhoseAim(false));
    new Obstacle("obstacleRec", 120, 36);
    Staticore* core = new Staticore(120, 20);
    core->step();
    const zn::Vector start = core->getPosition();
    // 60 moves of 0.2 would cover 12 cells in the open, so anything less means that the obstacle
    // held the enemy.
    frames(60);
    EXPECT_EQ(objectsOfType("Enemy").size(), 1u);
    EXPECT_LT(core->getPosition().getY() - start.getY(), 12.0f) << "stopped at the obstacle's edge";
    EXPECT_EQ(core->getVelocity(), zn::Vector(0.0f, 0.2f)) << "aimed again at the centre behind the obstacle";
}

TEST_F(Enemies, CreatureAndSnareballMovingIntoEachOtherInOneUpdateCountTwice) {
    new Points;
    Sparkit* sparkit = new Sparkit;
    sparkit->setVelocity(zn::Vector(-1.0f, 0.0f));
    fixCalendarSecond(secondWhoseAim(false));
    Snareball* ball = new Snareball(112, 36);
    ball->step();
    // Both objects move in this update, and each move into the other is a touch of its own. One
    // meeting therefore takes the health from 17 to 15 and adds 2 points.
    zn::WorldManager::instance().update();
    EXPECT_EQ(sparkit->getHealth(), 15);
    EXPECT_EQ(shownValue("Points"), 2);
}

} // namespace
