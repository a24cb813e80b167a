// Dashel: Dash Strike, the Flurry stars, and its longer stun.
#include "CreatureFixture.h"

#include "arena/Obstacle.h"
#include "arena/Wall.h"
#include "creatures/Arcbolt.h"
#include "creatures/Dashel.h"
#include "creatures/FlurryStar.h"
#include "creatures/PulseRing.h"
#include "enemies/Snareball.h"
#include "enemies/Staticore.h"
#include "hud/StatusDisplay.h"

#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

namespace {

using zn::Key;

// The creature comes from the fixture and stands at (120, 36) unless a test moves it. The places
// and distances below are worked out from there.
class DashelTest : public CreatureFixture<Dashel> {
protected:
    std::string status() const { return creature->getStatusDisplay()->getLabel(); }
};

TEST_F(DashelTest, StartsWithTwelveHealthAndItsAttacksNamed) {
    EXPECT_EQ(creature->getName(), "Dashel");
    EXPECT_EQ(spriteOf(creature), "dashel");
    EXPECT_EQ(shownValue("Health"), 12);
    EXPECT_EQ(shownValue("Dash Strike"), 0);
    EXPECT_EQ(shownValue("Flurry"), 0);
}

TEST_F(DashelTest, DashDrivesHeldKeysAtOneAndThreeQuartersForThirtyFrames) {
    frame({Key::Q});
    EXPECT_EQ(status(), "INVULNERABLE");
    EXPECT_EQ(shownValue("Dash Strike"), 5);
    EXPECT_TRUE(zn::ResourceManager::instance().getSound("dashstrike")->isPlaying());
    holdDown(Key::D);
    std::vector<float> moves;
    // Records the distance covered in each frame instead of the velocity, so that the moves
    // themselves are checked. 32 frames take in the whole dash and the slowing after it.
    for (int i = 0; i < 32; ++i) {
        const float before = x();
        frame();
        moves.push_back(x() - before);
    }
    // The dash ends in the step of the 30th frame after Q; from then on the held key no longer drives at
    // 1.75, and friction wears the faster component down to 1.
    for (int i = 0; i < 29; ++i) {
        EXPECT_FLOAT_EQ(moves[i], 1.75f) << "frame " << i + 1;
    }
    // Friction takes 0.25 per frame from the speed: 1.75 becomes 1.5, then 1.25, then 1.0.
    EXPECT_FLOAT_EQ(moves[29], 1.5f);
    EXPECT_FLOAT_EQ(moves[30], 1.25f);
    EXPECT_FLOAT_EQ(moves[31], 1.0f);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(creature->getDashTimer(), 0);
    // One more frame shows that the slowing stops at 1, the normal speed of a held key, and does
    // not go on below it.
    frame();
    EXPECT_FLOAT_EQ(creature->getVelocity().getX(), 1.0f);
}

TEST_F(DashelTest, DashBringsAFasterComponentBackToDashSpeed) {
    face(Key::D);
    // The shift key comes first, to give the creature a speed above that of the dash. The held key
    // then sets the component to 1.75; it neither adds to the speed nor leaves the higher one.
    frame({Key::LEFT_SHIFT});
    frame({Key::Q});
    holdDown(Key::D);
    frame();
    EXPECT_FLOAT_EQ(creature->getVelocity().getX(), 1.75f);
}

TEST_F(DashelTest, DashIgnoresHitsButEnemiesStillBreakForAPoint) {
    frame({Key::Q});
    // One enemy of each sort, because a Staticore would also stun outside a dash. Neither may
    // change the health or replace the status text.
    touchedBy(new Staticore(110, 36));
    touchedBy(new Snareball(110, 36));
    EXPECT_EQ(creature->getHealth(), 12);
    EXPECT_EQ(shownValue("Health"), 12);
    EXPECT_FALSE(creature->isStunned());
    EXPECT_EQ(status(), "INVULNERABLE");
    // The broken enemies leave the world during this frame. The run is far shorter than 30 steps,
    // so both points come from the enemies and none from time.
    frame();
    EXPECT_TRUE(objectsOfType("Enemy").empty());
    EXPECT_EQ(shownValue("Points"), 2);
}

TEST_F(DashelTest, StaticoreOutsideADashStunsForSixtyOneSteps) {
    // The key stays held through the whole stun, so an unchanged position proves that the stun
    // blocks movement and not that nothing was asked for.
    holdDown(Key::RIGHT_ARROW);
    frame();
    touchedBy(new Staticore(110, 36));
    EXPECT_EQ(creature->getHealth(), 11);
    EXPECT_EQ(status(), "STUNNED");
    const zn::Vector stunnedAt = creature->getPosition();
    // 59 frames and the one with E make 60, and the creature is still stunned. The next E falls in
    // the 61st, where the stun has ended and the attack goes through in that same frame.
    frames(59);
    frame({Key::E});
    EXPECT_TRUE(creature->isStunned());
    EXPECT_TRUE(objectsOfType("FlurryStar").empty()) << "keys are ignored for 60 frames";
    EXPECT_EQ(creature->getPosition(), stunnedAt);
    frame({Key::E});
    EXPECT_FALSE(creature->isStunned());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(objectsOfType("FlurryStar").size(), 4u);
}

TEST_F(DashelTest, FlurryThrowsFourStarsAlongTheAxes) {
    frame({Key::E});
    EXPECT_EQ(shownValue("Flurry"), 8);
    EXPECT_TRUE(zn::ResourceManager::instance().getSound("flurrystar")->isPlaying());
    const std::vector<zn::Object*> stars = objectsOfType("FlurryStar");
    ASSERT_EQ(stars.size(), 4u);
    // Made at (120, 30), (120, 42), (106, 36) and (134, 36), then moved once in the frame's update.
    const zn::Vector places[] = {zn::Vector(120, 27.5f), zn::Vector(120, 44.5f), zn::Vector(103.5f, 36),
                                 zn::Vector(136.5f, 36)};
    const zn::Vector velocities[] = {zn::Vector(0, -2.5f), zn::Vector(0, 2.5f), zn::Vector(-2.5f, 0),
                                     zn::Vector(2.5f, 0)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stars[i]->getPosition(), places[i]) << "star " << i + 1;
        EXPECT_EQ(stars[i]->getVelocity(), velocities[i]) << "star " << i + 1;
        EXPECT_EQ(stars[i]->getSolidity(), zn::Solidity::PASSABLE);
        EXPECT_EQ(spriteOf(stars[i]), "flurrystar");
    }
}

TEST_F(DashelTest, FlurryWaitsForItsCooldown) {
    frame({Key::E});
    std::vector<int> shown;
    // The cooldown is 240 steps and the display shows it divided by 30 and rounded down. It falls
    // from 8 to 7 on the first step, at 239, and reads 0 after 239 steps, although one step is
    // still left.
    for (int step = 0; step < 239; ++step) {
        frame({Key::E});
        shown.push_back(shownValue("Flurry"));
        // The first four stars may have flown off by now, so the count is only bounded from above.
        // More than four would mean a second throw.
        ASSERT_LE(objectsOfType("FlurryStar").size(), 4u) << "E during the cooldown does nothing";
    }
    EXPECT_EQ(shown.front(), 7);
    EXPECT_EQ(shown.back(), 0);
    const std::size_t before = objectsOfType("FlurryStar").size();
    // This is the 240th step after the first throw: the countdown reaches zero and E is accepted
    // in the same frame.
    frame({Key::E});
    EXPECT_EQ(objectsOfType("FlurryStar").size(), before + 4);
}

TEST_F(DashelTest, StarPassesThroughEnemiesAndStopsAtTheNextObstacle) {
    // Takes the creature out of row 36, so that the balls can break only on the star.
    creature->setPosition(zn::Vector(60.0f, 20.0f));
    new Obstacle("obstacleRec", 120, 36);
    // The balls stand still in the star's row, between its start at x = 80 and the obstacle at x =
    // 120. The star has to survive three hits to reach the obstacle.
    for (int x : {90, 96, 102}) {
        Snareball* ball = new Snareball(x, 36);
        ball->setVelocity(zn::Vector(0.0f, 0.0f));
        ball->step();
    }
    new FlurryStar(zn::Vector(80.0f, 36.0f), zn::Vector(2.5f, 0.0f));
    // At 2.5 cells per step the 40 cells to the obstacle take 16 steps, so 30 frames are enough.
    // They also bring exactly one time point.
    frames(30);
    EXPECT_TRUE(objectsOfType("Enemy").empty());
    EXPECT_EQ(shownValue("Points"), 3 + 1) << "three enemies and the 30th step's time point";
    EXPECT_TRUE(objectsOfType("FlurryStar").empty()) << "removed at the obstacle";
}

TEST_F(DashelTest, StarStopsAtAWall) {
    new Wall("right");
    new FlurryStar(zn::Vector(225.0f, 36.0f), zn::Vector(2.5f, 0.0f));
    // Four moves of 2.5 take the star from 225 to 235, past the wall's inner face at 234.5.
    frames(4);
    EXPECT_TRUE(objectsOfType("FlurryStar").empty());
}

TEST_F(DashelTest, StarThatLeavesTheWorldRemovesItself) {
    creature->setPosition(zn::Vector(120.0f, 8.0f));
    frame({Key::E});
    // The upward star starts at y = 2, beyond the top wall's line, and flies out of the world.
    frames(5);
    const std::vector<zn::Object*> stars = objectsOfType("FlurryStar");
    EXPECT_EQ(stars.size(), 3u);
    // The count alone could be right with the wrong star missing, so the upward velocity must not
    // be found among those left.
    for (const zn::Object* star : stars) {
        EXPECT_NE(star->getVelocity(), zn::Vector(0.0f, -2.5f));
    }
}

// Against a side wall the sideways star is made wholly outside the world, where no move ever takes it out.
TEST_F(DashelTest, StarMadeOutsideTheWorldIsRemoved) {
    // The sideways stars start 14 cells from the creature. At x = 5 the left one is made at -9,
    // and at x = 235 the right one at 249, in a world from 0 to 240.
    const struct {
        float x;
        float outwardVelocity;
    } sides[] = {{5.0f, -2.5f}, {235.0f, 2.5f}};
    for (const auto& side : sides) {
        creature->setPosition(zn::Vector(side.x, 36.0f));
        frame({Key::E});
        const std::vector<zn::Object*> stars = objectsOfType("FlurryStar");
        EXPECT_EQ(stars.size(), 3u) << "at x = " << side.x;
        for (const zn::Object* star : stars) {
            EXPECT_NE(star->getVelocity(), zn::Vector(side.outwardVelocity, 0.0f)) << "at x = " << side.x;
        }
        // Clears the three stars that are left, so that the next side starts its count from none.
        // Deletion is queued and takes effect in the frames that follow.
        for (zn::Object* star : stars) {
            zn::WorldManager::instance().queueDeletion(star);
        }
        // Waits out the Flurry cooldown of 240 steps; otherwise E would do nothing at the second
        // side.
        frames(240);
    }
}

} // namespace

// Playback takes an earlier game's game-over page for one that no recording holds once no attack of that game
// can still fly: every attack that flies on after its game is gone within the bound.
TEST_F(DashelTest, EveryAttackThatOutlivesItsGameIsGoneWithinTheLongestFlight) {
    // Thrown from the right edge of a world without walls, the leftward star crosses it all.
    creature->setPosition(zn::Vector(225.0f, 36.0f));
    frame({Key::E});
    zn::WorldManager::instance().queueDeletion(creature);
    frames(LONGEST_FLIGHT_AFTER_ITS_GAME);
    EXPECT_TRUE(objectsOfType("FlurryStar").empty());
    const Arcbolt* arcbolt = new Arcbolt(Arcbolt::UP, zn::Vector(120.0f, 36.0f));
    const PulseRing* ring = new PulseRing(zn::Vector(120.0f, 36.0f));
    EXPECT_LE(arcbolt->getLifetime(), LONGEST_FLIGHT_AFTER_ITS_GAME);
    EXPECT_LE(ring->getLifetime(), LONGEST_FLIGHT_AFTER_ITS_GAME);
}
