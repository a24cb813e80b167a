// The rules every creature shares, played with Sparkit: movement, the dodge, cooldowns and their displays,
// damage, the stun and death.
#include "CreatureFixture.h"

#include "creatures/Sparkit.h"
#include "enemies/Snareball.h"
#include "enemies/Staticore.h"
#include "hud/StatusDisplay.h"

#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

#include <cmath>

namespace {

using zn::Key;

// Drives one Sparkit frame by frame with pressed and held keys, and compares its position,
// velocity, counters and displays with numbers worked out by hand. The tests depend on the order
// inside a frame. The step comes first: it takes friction off the velocity, counts cooldowns down
// and ends a stun. Then the keys act, and movement comes last, so a key sees counters that have
// already gone down by one. The sparkit pointer is taken from the fixture's creature in SetUp and
// is good only until an update deletes the creature at its death.
class SparkitTest : public CreatureFixture<Sparkit> {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        sparkit = creature;
    }

    Sparkit* sparkit = nullptr;
};

TEST_F(SparkitTest, StartsInTheMiddleOfTheWorldWithItsDisplaysSet) {
    EXPECT_EQ(sparkit->getType(), "Player");
    EXPECT_EQ(sparkit->getName(), "Sparkit");
    EXPECT_EQ(sparkit->getPosition(), zn::Vector(120.0f, 36.0f));
    EXPECT_EQ(sparkit->getSolidity(), zn::Solidity::SOLID);
    EXPECT_EQ(spriteOf(sparkit), "sparkit");
    EXPECT_EQ(shownValue("Health"), 17);
    EXPECT_EQ(shownValue("Arcbolt"), 0);
    EXPECT_EQ(shownValue("Pulse Ring"), 0);
    // Facing 0 means that no direction key has been handled yet; until one has, a dodge or an
    // Arcbolt has no direction to take.
    EXPECT_EQ(sparkit->getFacing(), 0);
    EXPECT_TRUE(zn::ResourceManager::instance().getMusic("battle")->isPlaying());
    EXPECT_TRUE(zn::ResourceManager::instance().getMusic("battle")->isLooping());

    const StatusDisplay* status = sparkit->getStatusDisplay();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getLabel(), "");
    EXPECT_FALSE(status->getShowValue());
    EXPECT_EQ(status->getLocation(), zn::ViewLocation::TOP_CENTER);
}

TEST_F(SparkitTest, HeldKeyMovesOneCellPerStepThenFrictionStopsIt) {
    holdDown(Key::LEFT_ARROW);
    frames(3);
    EXPECT_FLOAT_EQ(x(), 117.0f);
    EXPECT_EQ(sparkit->getFacing(), 'a');
    letGo(Key::LEFT_ARROW);
    std::vector<float> moves;
    for (int i = 0; i < 5; ++i) {
        const float before = x();
        frame();
        moves.push_back(before - x());
    }
    // Friction takes 0.25 a step and acts before the move, so the first step after release covers
    // 0.75 and not 1. Quarters are exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(moves, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f, 0.0f}));
}

TEST_F(SparkitTest, TwoHeldKeysMoveDiagonallyAtTopSpeedOnEachAxis) {
    holdDown(Key::A);
    holdDown(Key::W);
    frame();
    EXPECT_FLOAT_EQ(x(), 119.0f);
    EXPECT_FLOAT_EQ(y(), 35.0f);
    // The limit of 1 holds for each axis by itself, so a diagonal is faster: the root of 1 + 1,
    // about 1.41.
    EXPECT_FLOAT_EQ(sparkit->getSpeed(), std::sqrt(2.0f));
    EXPECT_EQ(sparkit->getFacing(), 'w') << "the last direction key handled";
}

TEST_F(SparkitTest, DodgeBeforeAnyDirectionKeyStaysStillButStartsItsCooldown) {
    frame({Key::LEFT_SHIFT});
    // The press sets the counter after this frame's countdown has run, so the full 60 can still be
    // read here.
    EXPECT_EQ(sparkit->getDodgeCooldown(), 60);
    frame();
    EXPECT_EQ(sparkit->getPosition(), zn::Vector(120.0f, 36.0f));
    EXPECT_EQ(sparkit->getDodgeCooldown(), 59);
}

TEST_F(SparkitTest, DodgeAddsThreeInTheFacingDirectionAndKeepsTheOtherComponent) {
    // Keys are sent directly, with no step between them, so friction does not enter the sums. The
    // held D gives the facing; the velocity is then replaced by (0, -1), and the dodge makes 0 + 3
    // of the first component.
    sendKey(Key::D, zn::KeyboardAction::HELD);
    sparkit->setVelocity(zn::Vector(0.0f, -1.0f));
    sendKey(Key::RIGHT_SHIFT, zn::KeyboardAction::PRESSED);
    EXPECT_FLOAT_EQ(sparkit->getVelocity().getX(), 3.0f);
    EXPECT_FLOAT_EQ(sparkit->getVelocity().getY(), -1.0f);
}

TEST_F(SparkitTest, SecondDodgeWaitsSixtySteps) {
    holdDown(Key::UP_ARROW);
    frame();
    letGo(Key::UP_ARROW);
    frames(5);
    frame({Key::LEFT_SHIFT});
    EXPECT_FLOAT_EQ(sparkit->getVelocity().getY(), -3.0f);
    // The dodge left 60. These 58 frames bring it to 2 and the next to 1, where the key is
    // refused; the frame after reaches 0 and the key works. Friction wears a speed of 3 down in 12
    // steps, so the refused press finds the creature at rest.
    frames(58);
    frame({Key::LEFT_SHIFT});
    EXPECT_EQ(sparkit->getVelocity(), zn::Vector(0.0f, 0.0f)) << "a dodge within 60 steps does nothing";
    frame({Key::LEFT_SHIFT});
    EXPECT_FLOAT_EQ(sparkit->getVelocity().getY(), -3.0f) << "still facing up since the last direction key";
}

TEST_F(SparkitTest, HeldKeyDoesNotSlowAFasterComponent) {
    holdDown(Key::D);
    frame();
    frame({Key::LEFT_SHIFT});
    EXPECT_FLOAT_EQ(sparkit->getVelocity().getX(), 3.75f) << "1 less the step's friction, plus 3";
    // D is still held, but a held key only brings a slower component up to 1 and leaves 3.5 alone.
    frame();
    EXPECT_FLOAT_EQ(sparkit->getVelocity().getX(), 3.5f) << "friction alone wears it down";
}

TEST_F(SparkitTest, CooldownDisplayCountsWholeSecondsDown) {
    frame({Key::Q});
    EXPECT_EQ(sparkit->getAttack1Cooldown(), 120);
    std::vector<int> shown;
    for (int step = 0; step < 121; ++step) {
        shown.push_back(shownValue("Arcbolt"));
        frame();
    }
    // 120 shows 4; 119 to 90 show 3; ... 29 to 0 show 0.
    const std::vector<int> expected = [] {
        // The display drops the remainder of the cooldown divided by 30, so 29 already shows 0
        // while the attack is not yet ready.
        std::vector<int> values{4};
        for (int cooldown = 119; cooldown >= 0; --cooldown) {
            values.push_back(cooldown / 30);
        }
        return values;
    }();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0), 30) << "29 steps before the end, and the end";
}

TEST_F(SparkitTest, QBeforeAnyDirectionKeyFiresNothingButCoolsDown) {
    frame({Key::Q});
    EXPECT_TRUE(objectsOfType("Arcbolt").empty());
    EXPECT_EQ(shownValue("Arcbolt"), 4);
    // The press that fired nothing still cost the full 120. From here 1 + 117 frames leave 2, the
    // next leaves 1 and refuses Q, and the one after reaches 0 and fires. Holding D supplies the
    // facing.
    holdDown(Key::D);
    frame();
    frames(117);
    frame({Key::Q});
    EXPECT_TRUE(objectsOfType("Arcbolt").empty()) << "still cooling down in the 119th step after";
    frame({Key::Q});
    EXPECT_EQ(objectsOfType("Arcbolt").size(), 2u);
}

struct ArcboltCase {
    Key key;
    zn::Vector first;
    zn::Vector second;
    const char* sprite;
};

class ArcboltPlaces : public SparkitTest, public ::testing::WithParamInterface<ArcboltCase> {};

TEST_P(ArcboltPlaces, FacingDecidesWhereTheTwoBoltsStand) {
    face(GetParam().key);
    frame({Key::Q});
    const std::vector<zn::Object*> bolts = objectsOfType("Arcbolt");
    ASSERT_EQ(bolts.size(), 2u);
    EXPECT_EQ(bolts[0]->getPosition(), GetParam().first);
    EXPECT_EQ(bolts[1]->getPosition(), GetParam().second);
    EXPECT_EQ(spriteOf(bolts[0]), GetParam().sprite);
    EXPECT_EQ(bolts[0]->getSolidity(), zn::Solidity::PASSABLE);
    EXPECT_EQ(bolts[0]->getVelocity(), zn::Vector(0.0f, 0.0f));
}

// Measured from the start at (120, 36), sideways bolts stand 20 cells out, one 2 cells below and
// one 2 above. Bolts up or down stand 8 cells away, one 3 cells to the right and the other 5 to
// the left, so that pair is not centred.
INSTANTIATE_TEST_SUITE_P(
    Sparkit, ArcboltPlaces,
    ::testing::Values(ArcboltCase{Key::W, zn::Vector(123, 28), zn::Vector(115, 28), "arcbolt_vert"},
                      ArcboltCase{Key::S, zn::Vector(123, 44), zn::Vector(115, 44), "arcbolt_vert"},
                      ArcboltCase{Key::D, zn::Vector(140, 38), zn::Vector(140, 34), "arcbolt_horiz"},
                      ArcboltCase{Key::A, zn::Vector(100, 38), zn::Vector(100, 34), "arcbolt_horiz"}));

TEST_F(SparkitTest, AttacksLastTheirLifetimeAndStayWhereTheyWereMade) {
    sparkit->setPosition(zn::Vector(60.0f, 20.0f));
    holdDown(Key::D);
    frame();
    frame({Key::Q, Key::E});
    EXPECT_EQ(shownValue("Pulse Ring"), 8);
    const zn::Object* ring = theOnly("PulseRing");
    ASSERT_NE(ring, nullptr);
    // The keys act before this frame's move, so the ring stands at 61 although the creature has
    // gone on to 62.
    EXPECT_EQ(ring->getPosition(), zn::Vector(61.0f, 20.0f));
    frames(29);
    EXPECT_EQ(objectsOfType("Arcbolt").size(), 2u) << "29 step events after creation";
    frame();
    EXPECT_TRUE(objectsOfType("Arcbolt").empty()) << "marked on the 30th step event, deleted in that update";
    // 29 + 1 + 14 = 44 frames, one short of the ring's lifetime of 45.
    frames(14);
    ASSERT_EQ(objectsOfType("PulseRing").size(), 1u);
    EXPECT_EQ(objectsOfType("PulseRing")[0]->getPosition(), zn::Vector(61.0f, 20.0f))
        << "the creature walked on";
    frame();
    EXPECT_TRUE(objectsOfType("PulseRing").empty());
}

TEST_F(SparkitTest, SnareballCostsOneHealthWithoutAStun) {
    touchedBy(new Snareball(100, 36));
    EXPECT_EQ(sparkit->getHealth(), 16);
    EXPECT_EQ(shownValue("Health"), 16);
    EXPECT_FALSE(sparkit->isStunned());
}

TEST_F(SparkitTest, StaticoreStunsForThirtyOneSteps) {
    holdDown(Key::RIGHT_ARROW);
    frame();
    frame({Key::Q});
    const int cooldown = sparkit->getAttack1Cooldown();
    touchedBy(new Staticore(100, 36));
    EXPECT_EQ(shownValue("Health"), 16);
    EXPECT_TRUE(sparkit->isStunned());
    EXPECT_EQ(sparkit->getStatusDisplay()->getLabel(), "STUNNED");

    const zn::Vector stunnedAt = sparkit->getPosition();
    frames(29);
    frame({Key::E, Key::LEFT_SHIFT});
    EXPECT_TRUE(objectsOfType("PulseRing").empty()) << "keys of the 30th frame are ignored";
    EXPECT_TRUE(sparkit->isStunned());
    EXPECT_EQ(sparkit->getPosition(), stunnedAt) << "held key ignored, velocity zero";
    EXPECT_EQ(sparkit->getAttack1Cooldown(), cooldown) << "cooldowns stand still";
    frame({Key::E});
    EXPECT_FALSE(sparkit->isStunned());
    EXPECT_EQ(objectsOfType("PulseRing").size(), 1u) << "the 31st step ends the stun before its keys";
    EXPECT_EQ(sparkit->getStatusDisplay()->getLabel(), "");
    EXPECT_GT(sparkit->getPosition().getX(), stunnedAt.getX()) << "the held key is obeyed again";
}

TEST_F(SparkitTest, HitDuringAStunCostsHealthButDoesNotLengthenIt) {
    touchedBy(new Staticore(100, 36));
    // 20 + 10 = 30 frames after the first hit the stun still holds, and the 31st ends it. Had the
    // second hit started it again, it would last until frame 51.
    frames(20);
    touchedBy(new Staticore(100, 36));
    EXPECT_EQ(sparkit->getHealth(), 15);
    frames(10);
    EXPECT_TRUE(sparkit->isStunned());
    frame();
    EXPECT_FALSE(sparkit->isStunned());
}

TEST_F(SparkitTest, TwoHitsAtHealthOneEndTheGameOnce) {
    for (int i = 0; i < 16; ++i) {
        touchedBy(new Snareball(100, 36));
    }
    EXPECT_TRUE(objectsOfType("GameOver").empty());
    // No frame runs between these two touches, so the creature is still there for the second
    // although the first brought it from 1 to 0. Going on to -1 must not make another GameOver.
    touchedBy(new Snareball(100, 36));
    touchedBy(new Staticore(100, 36));
    EXPECT_EQ(sparkit->getHealth(), -1);
    EXPECT_EQ(objectsOfType("GameOver").size(), 1u);
    // The health has to be read before this frame, because the update deletes the creature and
    // leaves the pointer dangling.
    frame();
    EXPECT_TRUE(objectsOfType("Player").empty());
    EXPECT_EQ(objectsOfType("GameOver").size(), 1u);
    EXPECT_FALSE(zn::ResourceManager::instance().getMusic("battle")->isPlaying());
}

TEST_F(SparkitTest, HeldKeysMakeTheViewFollowTheCreature) {
    EXPECT_EQ(zn::WorldManager::instance().getFollowed(), nullptr);
    holdDown(Key::LEFT_ARROW);
    frame();
    EXPECT_EQ(zn::WorldManager::instance().getFollowed(), sparkit);
    // The view is centred on the creature after its move to 119; 40 is half the view's width.
    EXPECT_FLOAT_EQ(zn::WorldManager::instance().getView().getCorner().getX(), 119.0f - 40.0f);
}

} // namespace
