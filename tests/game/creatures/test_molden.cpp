// Molden: Burrow, the Boulder Cage rock and its "rock_destroy" event, and the jumps away from the edges.
#include "CreatureFixture.h"

#include "creatures/BoulderCage.h"
#include "creatures/EventRockDestroy.h"
#include "creatures/Molden.h"
#include "enemies/Snareball.h"
#include "enemies/Staticore.h"
#include "hud/StatusDisplay.h"

#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

namespace {

using zn::Key;

// The health and cooldowns are read both from the creature and from the displays, since the
// displays learn them through announcements.
class MoldenTest : public CreatureFixture<Molden> {
protected:
    std::string status() const { return creature->getStatusDisplay()->getLabel(); }
};

TEST_F(MoldenTest, StartsWithTenHealthAndMovesOneAndAHalfCellsPerStep) {
    EXPECT_EQ(creature->getName(), "Molden");
    EXPECT_EQ(shownValue("Health"), 10);
    EXPECT_EQ(shownValue("Burrow"), 0);
    EXPECT_EQ(shownValue("Boulder Cage"), 0);
    holdDown(Key::RIGHT_ARROW);
    frames(2);
    // Two steps of 1.5 from the starting place: 120 + 3 = 123.
    EXPECT_FLOAT_EQ(x(), 123.0f);
}

TEST_F(MoldenTest, StaticoreCostsHealthButNeverStuns) {
    holdDown(Key::RIGHT_ARROW);
    frame();
    touchedBy(new Staticore(110, 36));
    EXPECT_EQ(creature->getHealth(), 9);
    EXPECT_FALSE(creature->isStunned());
    EXPECT_EQ(status(), "");
    // Measures the frame right after the hit with the key still held. A stun would leave x where
    // it was.
    const float before = x();
    frame();
    EXPECT_FLOAT_EQ(x(), before + 1.5f) << "never blocked";
}

TEST_F(MoldenTest, BurrowHidesTheCreatureForEightyNineFrames) {
    frame({Key::Q});
    EXPECT_EQ(spriteOf(creature), "dirt");
    EXPECT_EQ(status(), "INVULNERABLE");
    // 360 steps of cooldown at 30 to the shown unit give 12.
    EXPECT_EQ(shownValue("Burrow"), 12);
    EXPECT_TRUE(zn::ResourceManager::instance().getSound("burrow")->isPlaying());
    touchedBy(new Staticore(110, 36));
    touchedBy(new Snareball(110, 36));
    EXPECT_EQ(creature->getHealth(), 10);
    frame();
    EXPECT_TRUE(objectsOfType("Enemy").empty());
    EXPECT_EQ(shownValue("Points"), 2) << "enemies still break on it and score";

    // One frame has already run above, so this reaches the 88th after Q. The burrow ends in the
    // 89th.
    frames(87);
    EXPECT_EQ(spriteOf(creature), "dirt") << "the 88th frame after Q";
    frame();
    EXPECT_EQ(spriteOf(creature), "molden");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(creature->getBurrowTimer(), 0);
}

TEST_F(MoldenTest, SecondQSurfacesEarlyWithoutShorteningTheCooldown) {
    frame({Key::Q});
    frames(10);
    frame({Key::Q});
    EXPECT_EQ(spriteOf(creature), "molden");
    EXPECT_EQ(status(), "");
    // Ten frames and the one with the second Q have counted down: 360 - 11 = 349. Surfacing
    // neither restarts nor clears the cooldown.
    EXPECT_EQ(creature->getAttack1Cooldown(), 349);
    frames(300);
    frame({Key::Q});
    EXPECT_EQ(spriteOf(creature), "molden") << "a third Q waits for the cooldown";
    // After the third Q 312 steps have passed and 48 are left. These 47 leave one, which the next
    // frame takes off before Q is accepted.
    frames(47);
    frame({Key::Q});
    EXPECT_EQ(spriteOf(creature), "dirt") << "360 steps after the first Q";
}

struct RockCase {
    Key facing;
    zn::Vector place;
};

class RockPlaces : public MoldenTest, public ::testing::WithParamInterface<RockCase> {};

TEST_P(RockPlaces, RockStandsOnTheFacingSide) {
    // UNDEFINED stands for a creature that has not been turned. It places the rock below itself,
    // the same as after S.
    if (GetParam().facing != Key::UNDEFINED) {
        face(GetParam().facing);
    }
    frame({Key::E});
    const zn::Object* rock = theOnly("BoulderCage");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->getPosition(), GetParam().place);
    EXPECT_EQ(rock->getSolidity(), zn::Solidity::SOLID);
    EXPECT_EQ(spriteOf(rock), "rock");
    EXPECT_EQ(rock->getVelocity(), zn::Vector(0.0f, 0.0f));
}

// The rock stands 12 cells away to the sides but 8 above and below: 120 + 12 = 132 and 36 - 8 =
// 28.
INSTANTIATE_TEST_SUITE_P(Molden, RockPlaces,
                         ::testing::Values(RockCase{Key::D, zn::Vector(132, 36)},
                                           RockCase{Key::W, zn::Vector(120, 28)},
                                           RockCase{Key::A, zn::Vector(108, 36)},
                                           RockCase{Key::S, zn::Vector(120, 44)},
                                           RockCase{Key::UNDEFINED, zn::Vector(120, 44)}));

TEST_F(MoldenTest, BoulderCageTogglesAndItsCooldownWaitsForTheRock) {
    frame({Key::E});
    EXPECT_EQ(shownValue("Boulder Cage"), 4);
    EXPECT_TRUE(creature->isRockPlaced());
    // Far longer than the cooldown of 120 steps, which shows as 120 / 30 = 4. The value would have
    // reached 0 if it ran while the rock stood.
    frames(500);
    EXPECT_EQ(shownValue("Boulder Cage"), 4) << "frozen while the rock stands";
    EXPECT_EQ(objectsOfType("BoulderCage").size(), 1u);
    // The same key takes the rock away again, and the countdown starts from this frame.
    frame({Key::E});
    EXPECT_TRUE(objectsOfType("BoulderCage").empty());
    EXPECT_FALSE(creature->isRockPlaced());
    // 118 frames and the next one make 119, so that E comes one step too early. The E after it
    // falls on the 120th and places a new rock.
    frames(118);
    frame({Key::E});
    EXPECT_TRUE(objectsOfType("BoulderCage").empty()) << "E during the countdown does nothing";
    frame({Key::E});
    EXPECT_EQ(objectsOfType("BoulderCage").size(), 1u) << "120 steps after the removal";
}

TEST_F(MoldenTest, RockDestroyEventRemovesEveryRock) {
    new BoulderCage(BoulderCage::UP, zn::Vector(50, 50));
    // 7 is none of the known sides. This rock ignores the given centre and stays at the origin,
    // but it must still answer the event.
    new BoulderCage(7, zn::Vector(50, 50));
    EXPECT_EQ(objectsOfType("BoulderCage")[1]->getPosition(), zn::Vector(0.0f, 0.0f)) << "an unknown side";
    const EventRockDestroy destroy;
    EXPECT_EQ(destroy.getType(), "rock_destroy");
    // The event goes to the objects of the world, not through the creature. The rocks are looked
    // for after a frame, when their removal has taken effect.
    zn::WorldManager::instance().dispatch(&destroy);
    frame();
    EXPECT_TRUE(objectsOfType("BoulderCage").empty());
}

TEST_F(MoldenTest, StaticoreRunningIntoTheRockBreaksForAPoint) {
    face(Key::D);
    // The rock stands at (132, 36), in the same row and between the Staticore and the view's
    // centre.
    frame({Key::E});
    // A Staticore coming from the right toward the view's centre, already inside the arena.
    zn::WorldManager::instance().setView(zn::Box(zn::Vector(80.0f, 24.0f), 80.0f, 24.0f));
    Staticore* core = new Staticore(145, 36);
    core->step();
    frames(30);
    EXPECT_TRUE(objectsOfType("Enemy").empty());
    EXPECT_EQ(shownValue("Points"), 1 + 1) << "the rock's point and the 30th step's";
    EXPECT_EQ(creature->getHealth(), 10);
}

TEST_F(MoldenTest, CreatureIsStoppedByItsOwnRock) {
    face(Key::D);
    frame({Key::E});
    holdDown(Key::D);
    frames(20);
    // The half widths are 6 and 4.5, so the two touch at x = 121.5. One step of 1.5 is allowed on
    // top, which gives 123; twenty free steps would have gone 30 cells.
    EXPECT_LT(x(), 132.0f - 6.0f - 4.5f + 1.5f) << "the rock's and the creature's half widths apart";
}

struct EdgeCase {
    float y;
    float after;
};

class EdgeJumps : public MoldenTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeJumps, CreatureJumpsSixRowsBackFromTheTopAndBottom) {
    creature->setPosition(zn::Vector(120.0f, GetParam().y));
    // Calls the step directly, without a frame, so that nothing but the jump can change y.
    creature->step();
    EXPECT_FLOAT_EQ(y(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Molden, EdgeJumps,
                         ::testing::Values(EdgeCase{7.0f, 13.0f}, EdgeCase{2.0f, 8.0f}, EdgeCase{7.5f, 7.5f},
                                           EdgeCase{64.5f, 64.5f}, EdgeCase{65.0f, 59.0f},
                                           EdgeCase{70.0f, 64.0f}));

} // namespace
