// Playing each creature of the shipped program from the title page to the game-over page and back, with
// real keys, watching the screen.
#include "Eventually.h"
#include "LogFile.h"
#include "PlayedProgram.h"
#include "XInput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zn::Color;

// The obstacles are the only blue things in the arena: where they go on screen shows how the view moves.
const Color SCENERY = Color::BLUE;
const sf::IntRect WINDOW = cellsArea(0.0f, 80.0f, 0, 23);

// Which way the scenery moves on screen when the creature walks: the opposite way.
struct Shift {
    bool vertical;
    int sign;
};
const Shift SCENERY_LEFT{false, -1};
const Shift SCENERY_RIGHT{false, 1};
const Shift SCENERY_UP{true, -1};
const Shift SCENERY_DOWN{true, 1};

class Playing : public PlayedProgram {
protected:
    // Holds the key until the scenery has moved three cells the expected way, then lets go; whether it did
    // within a minute, and moved that way in all, from where it rested before to where it comes to rest.
    // The program is taken through the walk a frame at a time and the movement added up from one frame's
    // picture to the next: pictures a frame or two apart share most of their scenery, however slowly the
    // pictures are read, whereas a creature that coasts on after the release can carry the view past
    // everything that was in sight before. Three cells, and the cell and a half it coasts, keep the creature
    // clear of the block whose edge stands seven cells and a half to its right at the start.
    ::testing::AssertionResult walkMoves(const std::string& key, Shift expected) {
        const int distance = static_cast<int>(3.0f * (expected.vertical ? CELL_HEIGHT : CELL_WIDTH));
        sf::Image last = restingPicture();
        int moved = 0;
        pressKey(key);
        // The key stays down until the walk shows, however late it starts: a creature stunned by a
        // Staticore, now or during the walk, stands still for a second, while an enemy passing over the
        // scenery can look like a small movement either way.
        const bool walked = eventually(
            [&] {
                nextFrame(last, expected.vertical, moved);
                return moved * expected.sign >= distance;
            },
            std::chrono::minutes(1));
        releaseKey(key);
        untilStill([&] { return nextFrame(last, expected.vertical, moved).any(); });
        program.release();
        if (!walked || moved * expected.sign <= 0) {
            return ::testing::AssertionFailure()
                   << "the scenery moved " << moved << " px along the axis; " << expected.sign * distance
                   << " px were expected within a minute";
        }
        return ::testing::AssertionSuccess();
    }

    // The window's picture once the scenery has come to rest; the program is held on that frame.
    sf::Image restingPicture() {
        sf::Image last = picture();
        int moved = 0;
        untilStill([&] { return nextFrame(last, false, moved).any(); });
        return last;
    }

    struct Movement {
        int along;
        int across;
        bool any() const { return along != 0 || across != 0; }
    };

    // Lets the program draw its next frame and holds it there: how far the scenery moved along the axis asked
    // for and across it since the picture `last`, which then becomes this frame's; the movement along the
    // axis is added to `moved`. Scenery that an enemy covers changes without moving.
    Movement nextFrame(sf::Image& last, bool vertical, int& moved) {
        program.release();
        EXPECT_TRUE(eventually([&] { return drewAFrame(); })) << "the program drew no frame";
        program.hold();
        const sf::Image now = picture();
        Movement movement{0, 0};
        if (!sameShapeIn(last, now, WINDOW, SCENERY)) {
            movement = {movementOf(last, now, SCENERY, vertical), movementOf(last, now, SCENERY, !vertical)};
        }
        moved += movement.along;
        last = now;
        return movement;
    }

    // Waits until `moving`, asked once a frame, has said no for several frames in a row: a creature that was
    // let go coasts on for a few steps.
    static void untilStill(const std::function<bool()>& moving) {
        const int stillFrames = 8;
        int still = 0;
        EXPECT_TRUE(eventually(
            [&] {
                still = moving() ? 0 : still + 1;
                return still >= stillFrames;
            },
            std::chrono::minutes(1)))
            << "the scenery never came to rest";
    }
};

struct Creature {
    const char* name;
    const char* choice;
    const char* health;
    const char* firstAttack;
    const char* secondAttack;
    // The keys that walk right, left, down and up.
    const char* walk[4];
    // Keys pressed after both attacks, before standing still.
    std::vector<const char*> afterAttacks;
};

void PrintTo(const Creature& creature, std::ostream* out) {
    *out << creature.name;
}

class PlayingACreature : public Playing, public ::testing::WithParamInterface<Creature> {};

TEST_P(PlayingACreature, FromTheTitlePageToGameOverAndBack) {
    const Creature& creature = GetParam();
    startAtTheTitlePage();
    startPlaying(creature.choice);

    const sf::Image start = picture();
    EXPECT_TRUE(showsText(start, "Health", creature.health, Color::RED, place::TOP_LEFT));
    EXPECT_TRUE(showsText(start, creature.firstAttack, "0", Color::GREEN, place::BOTTOM_LEFT));
    EXPECT_TRUE(showsText(start, creature.secondAttack, "0", Color::GREEN, place::BOTTOM_RIGHT));

    // The attacks come first, while no enemy can have reached the creature: a stunned creature ignores a
    // press, and a Staticore can be there within twenty seconds of play.
    const sf::Image fired = useAttack("q", area::BOTTOM_LEFT);
    EXPECT_TRUE(sameShapeIn(start, fired, area::BOTTOM_RIGHT, Color::GREEN)) << "Q changed both cooldowns";
    useAttack("e", area::BOTTOM_RIGHT);
    for (const char* key : creature.afterAttacks) {
        press(key);
    }

    // Walking one way moves the arena the other way on screen.
    EXPECT_TRUE(walkMoves(creature.walk[0], SCENERY_LEFT)) << "walking right";
    EXPECT_TRUE(walkMoves(creature.walk[1], SCENERY_RIGHT)) << "walking left";
    EXPECT_TRUE(walkMoves(creature.walk[2], SCENERY_UP)) << "walking down";
    EXPECT_TRUE(walkMoves(creature.walk[3], SCENERY_DOWN)) << "walking up";

    // Standing still, the creature is worn down by the enemies. The displays of play go in the frame after
    // the one that first shows the game-over page; the score stays, at the top centre.
    ASSERT_TRUE(eventuallyShows(page::GAME_OVER, std::chrono::minutes(4)));
    EXPECT_TRUE(eventually([&] {
        const sf::Image over = picture();
        return pixelsOf(over, area::BOTTOM_ROW, Color::GREEN) == 0 &&
               pixelsOf(over, area::TOP_RIGHT, Color::YELLOW) == 0;
    })) << "the cooldowns or the score are still where they were during play";
    const sf::Image over = picture();
    EXPECT_TRUE(showsNumber(over, "Points", Color::YELLOW, place::TOP_CENTRE));
    // The score counted up every second during play; on this page it stands still.
    EXPECT_FALSE(eventually([&] { return !sameShapeIn(over, picture(), area::TOP_CENTRE, Color::YELLOW); },
                            std::chrono::seconds(3)))
        << "the final score changes";

    press("p");
    ASSERT_TRUE(eventuallyShows(page::TITLE));
    // No creature is chosen any more, so P does nothing: I still finds the title page.
    press("p");
    press("i");
    ASSERT_TRUE(eventuallyShows(page::INSTRUCTIONS));
    press("b");
    ASSERT_TRUE(eventuallyShows(page::TITLE));
    press("q");
    EXPECT_EQ(program.exitStatus(), 0);
    EXPECT_TRUE(holdsNoFailure(readLogFile()));
}

INSTANTIATE_TEST_SUITE_P(
    EachCreature, PlayingACreature,
    ::testing::Values(
        Creature{"Sparkit", "1", "17", "Arcbolt", "Pulse Ring", {"d", "a", "s", "w"}, {}},
        Creature{"Dashel", "2", "12", "Dash Strike", "Flurry", {"Right", "Left", "Down", "Up"}, {}},
        // E again takes the Boulder Cage's rock away: standing below the creature, it would stop the walk
        // down.
        Creature{"Molden", "3", "10", "Burrow", "Boulder Cage", {"d", "Left", "s", "Up"}, {"e"}}),
    [](const ::testing::TestParamInfo<Creature>& info) { return info.param.name; });

// Both presses of a quick double press reach the title page in one frame, as a second game's would: two
// creatures made in one place would hold each other fast.
TEST_F(Playing, ADoublePressOfPStartsOneGame) {
    startAtTheTitlePage();
    startPlaying("1", 2);
    EXPECT_TRUE(walkMoves("d", SCENERY_LEFT)) << "walking right";
    EXPECT_TRUE(walkMoves("a", SCENERY_RIGHT)) << "walking left";
}

TEST_F(Playing, ClosingThePlayScreenEndsTheProgram) {
    startAtTheTitlePage();
    startPlaying("2");
    closeTheWindow();
    EXPECT_EQ(program.exitStatus(), 0);
}

TEST_F(Playing, ClosingTheGameOverPageEndsTheProgram) {
    startAtTheTitlePage();
    startPlaying("3");
    ASSERT_TRUE(eventuallyShows(page::GAME_OVER, std::chrono::minutes(4)));
    closeTheWindow();
    EXPECT_EQ(program.exitStatus(), 0);
}

} // namespace
