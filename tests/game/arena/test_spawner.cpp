// Spawners: when they release enemies, where, and what they write to the log.
#include "GameFixture.h"

#include "LogFile.h"
#include "arena/Spawner.h"
#include "enemies/Staticore.h"
#include "replays/CalendarSecond.h"

#include <zn/EventStep.h>

#include <cstdlib>

namespace {

// Spawners are placed in a world without the rest of the field, so no walls, obstacles or creature
// interfere with the counts.
class Spawners : public GameFixture {
protected:
    // The frames (counted from 1) in which an enemy was released, over `steps` frames.
    std::vector<int> releases(int steps) {
        // A release is seen as a change in the number of enemies across one frame. The result is
        // right as long as no enemy disappears during the run, since a loss would also count as a
        // change and could hide a release.
        std::vector<int> released;
        for (int step = 1; step <= steps; ++step) {
            const std::size_t before = objectsOfType("Enemy").size();
            frame();
            if (objectsOfType("Enemy").size() != before) {
                released.push_back(step);
            }
        }
        return released;
    }
};

TEST_F(Spawners, SnareballSpawnerReleasesOnItsFirstStepAndEveryFortySixth) {
    const Spawner* spawner = new Spawner(1, 0, 36);
    EXPECT_EQ(spawner->getType(), "Spawner");
    EXPECT_EQ(spawner->getSolidity(), zn::Solidity::INTANGIBLE);
    EXPECT_EQ(spriteOf(spawner), "");
    // The period is 46 steps and the first release comes at once: 1, 1 + 46 = 47, 47 + 46 = 93, 93
    // + 46 = 139.
    EXPECT_EQ(releases(140), (std::vector<int>{1, 47, 93, 139}));
    for (const zn::Object* enemy : objectsOfType("Enemy")) {
        EXPECT_EQ(static_cast<const Enemy*>(enemy)->getName(), "Snareball");
    }
}

TEST_F(Spawners, StaticoreSpawnerReleasesEveryFourHundredAndFirstStepAtItsOwnPlace) {
    new Spawner(2, 240, 36);
    // Unlike kind 1, this kind waits a full period before its first release: 401, then 2 * 401 =
    // 802. The run ends on the second release, so the second enemy has had just one move.
    EXPECT_EQ(releases(802), (std::vector<int>{401, 802}));
    const std::vector<zn::Object*> enemies = objectsOfType("Enemy");
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(static_cast<const Enemy*>(enemies[0])->getName(), "Staticore");
    // Released at (240, 36) and moved once since, toward the view's centre.
    EXPECT_NEAR(enemies[1]->getPosition().getX(), 240.0f, 0.21f);
    EXPECT_NEAR(enemies[1]->getPosition().getY(), 36.0f, 0.21f);
    EXPECT_EQ(readLogFile(), "") << "only Snareball releases are logged";
}

TEST_F(Spawners, OtherKindsTakeStepsButReleaseNothing) {
    Spawner* spawner = new Spawner(3, 120, 0);
    const zn::EventStep step(1);
    // The step event is still answered with 1, as handled, although the kind releases nothing.
    EXPECT_EQ(spawner->handleEvent(&step), 1);
    EXPECT_TRUE(releases(900).empty());
    EXPECT_EQ(readLogFile(), "");
}

TEST_F(Spawners, EveryReleaseAppendsItsMessageWithNothingBetween) {
    new Spawner(1, 120, 0);
    new Spawner(1, 120, 72);
    // 47 frames hold two releases of each spawner, on steps 1 and 47, which makes four messages.
    // They stand in the log without a separator or line end.
    frames(47);
    EXPECT_EQ(readLogFile(), "Spawned SnareballSpawned SnareballSpawned SnareballSpawned Snareball");
}

TEST_F(Spawners, SnareballStandsAtTheDrawnOffsetFromTheSpawner) {
    // Find the second whose draws are dx = 3, dy = 7, q = 1: up and to the left.
    long second = FIXED_SECOND;
    for (;; ++second) {
        // Seeding anew for each candidate makes it independent of the ones before. The third draw
        // may then be skipped when the first two do not match.
        std::srand(static_cast<unsigned int>(second));
        const int dx = std::rand() % 10;
        const int dy = std::rand() % 10;
        if (dx == 3 && dy == 7 && std::rand() % 4 == 1) {
            break;
        }
    }
    // The second must be fixed before the release, which seeds from it.
    fixCalendarSecond(second);
    Spawner* spawner = new Spawner(1, 0, 36);
    // Releasing directly, without a frame, leaves the ball exactly where it was made: (0 - 3, 36 -
    // 7) = (-3, 29).
    spawner->spawnSnareball();
    const zn::Object* ball = theOnly("Enemy");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getPosition(), zn::Vector(-3.0f, 29.0f)) << "outside the world";
}

TEST_F(Spawners, FourSpawnersInOneSecondReleaseAlike) {
    const int places[4][2] = {{120, 0}, {120, 72}, {0, 36}, {240, 36}};
    for (const auto& place : places) {
        new Spawner(1, place[0], place[1]);
    }
    frame();
    const std::vector<zn::Object*> enemies = objectsOfType("Enemy");
    ASSERT_EQ(enemies.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Each started at its spawner plus the same offset, then made one move of 0.2 cells at most.
        const zn::Vector offset = enemies[0]->getPosition() - zn::Vector(120.0f, 0.0f);
        const zn::Vector expected =
            zn::Vector(static_cast<float>(places[i][0]), static_cast<float>(places[i][1])) + offset;
        // Two balls are compared, and each may have moved 0.2 in its own direction. They can
        // differ by 0.4 at most, and the last hundredth is for rounding.
        EXPECT_NEAR(enemies[i]->getPosition().getX(), expected.getX(), 0.41f);
        EXPECT_NEAR(enemies[i]->getPosition().getY(), expected.getY(), 0.41f);
    }
}

} // namespace
