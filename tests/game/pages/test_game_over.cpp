// The end of a game: the game-over screen, the final score, and the sweep back to the title page.
#include "GameFixture.h"

#include "creatures/Player.h"
#include "enemies/Snareball.h"
#include "pages/GameOver.h"
#include "pages/GameStart.h"
#include "pages/WatchersKeys.h"

#include <zn/EventCollision.h>
#include <zn/GameManager.h>
#include <zn/ResourceManager.h>
#include <zn/Sprite.h>
#include <zn/TapeDeck.h>
#include <zn/ViewObject.h>
#include <zn/WorldManager.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using zn::Key;

// Plays a game from the title page to the creature's death and on through P, and checks after each
// stage which objects the world holds. startPlay gets every test into play by key presses alone,
// killCreature then brings up the game-over page, and P sweeps the arena away and leaves a new
// title page. Most checks compare objects by type name, so a leftover or a doubled object shows as
// a wrong count or a longer list. The last two tests compare the page's picture during a replay
// with the one a played game shows.
class GameOverTest : public GameFixture {
protected:
    // Starts play with the creature of the choice key (Sparkit unless told) from the title page, made first
    // unless the world has one.
    void startPlay(Key choice = Key::NUM_1) {
        // After the sweep a title page already stands in the world, and a second one would take
        // the same keys. The guard lets a test call startPlay again for its next game.
        if (objectsOfType("GameStart").empty()) {
            new GameStart;
        }
        // Each key needs a frame of its own: the number keys count only on the select page that C
        // opens, and the choice leads back to the title page, where P starts play.
        frame({Key::C});
        frame({choice});
        frame({Key::P});
    }

    // Sorting frees a comparison from the world's order but keeps duplicates, so the number of
    // each type is still checked.
    static std::vector<std::string> sortedTypes() {
        std::vector<std::string> types = worldTypes();
        std::sort(types.begin(), types.end());
        return types;
    }
};

TEST_F(GameOverTest, DeathClearsTheDisplaysAndFreezesTheScoreAtTheTopCentre) {
    startPlay();
    frames(100);
    killCreature();
    // Read before the next frame runs, so that any point added after the death shows as a
    // difference below.
    const int score = shownValue("Points");
    EXPECT_EQ(objectsOfType("GameOver").size(), 1u);
    EXPECT_TRUE(zn::ResourceManager::instance().getSound("gameover")->isPlaying());
    frame();
    EXPECT_TRUE(objectsOfType("ViewObject").empty()) << "health, cooldowns and status line";
    EXPECT_TRUE(objectsOfType("Player").empty());
    const zn::ViewObject* points = static_cast<const zn::ViewObject*>(theOnly("Points"));
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->getLocation(), zn::ViewLocation::TOP_CENTER);
    const zn::ViewObject* screen = static_cast<const zn::ViewObject*>(theOnly("GameOver"));
    EXPECT_EQ(spriteOf(screen), "gameover");
    EXPECT_EQ(screen->getLocation(), zn::ViewLocation::CENTER_CENTER);

    // A time point comes every 30 steps, so 90 frames would add three to a score that still
    // counted.
    frames(90);
    EXPECT_EQ(points->getValue(), score) << "no more time points";
    EXPECT_FALSE(objectsOfType("Spawner").empty()) << "the field goes on until P";
}

TEST_F(GameOverTest, EnemiesBrokenAfterTheDeathAddNothingToTheFinalScore) {
    startPlay();
    holdDown(Key::D);
    frame();
    frame({Key::Q});
    killCreature();
    frame();
    const zn::ViewObject* finalScore = static_cast<const zn::ViewObject*>(theOnly("Points"));
    ASSERT_NE(finalScore, nullptr);
    const int score = finalScore->getValue();
    // Counts the points that enemies still award.
    zn::ViewObject* witness = new zn::ViewObject;
    // The label makes the witness take the same awards as the score display. Without it, an
    // unchanged final score would prove nothing, since the enemy might have awarded no point at
    // all.
    witness->setLabel("Points");
    // An Arcbolt fired before the death is still flying, and an enemy breaks on it.
    const std::vector<zn::Object*> arcbolts = objectsOfType("Arcbolt");
    ASSERT_FALSE(arcbolts.empty());
    Snareball* ball = new Snareball(100, 36);
    // The collision is built by hand and given to the ball alone, so the test does not wait for
    // the two to meet in the field.
    const zn::EventCollision collision(ball, arcbolts.front(), ball->getPosition());
    ball->handleEvent(&collision);
    EXPECT_EQ(witness->getValue(), 1) << "the enemy broke and awarded its point";
    EXPECT_EQ(finalScore->getValue(), score);
}

TEST_F(GameOverTest, OnlyPLeavesTheGameOverScreen) {
    startPlay();
    killCreature();
    frame();
    // Several of these keys act on other pages: Q ends the program from the title page, C opens
    // the select page and B goes back. Hence the stop request is checked as well as the page.
    for (Key key : {Key::Q, Key::C, Key::B, Key::E, Key::SPACE, Key::NUM_1}) {
        frame({key});
    }
    EXPECT_EQ(objectsOfType("GameOver").size(), 1u);
    EXPECT_FALSE(zn::GameManager::instance().stopRequested());
    holdDown(Key::P);
    frame();
    EXPECT_TRUE(objectsOfType("GameOver").empty());
    EXPECT_EQ(objectsOfType("GameStart").size(), 1u);
}

TEST_F(GameOverTest, OneFullCycleLeavesOnlyANewTitlePage) {
    startPlay();
    // Four ViewObjects, the Player, GivingUp and Points make 7; with 8 spawners, 7 obstacles and 4
    // walls that is 26.
    EXPECT_EQ(worldTypes().size(), 26u);
    killCreature();
    frame();
    frames(60);
    // Whatever the spawners released meanwhile stays until the sweep.
    frame({Key::P});
    EXPECT_EQ(worldTypes(), std::vector<std::string>{"GameStart"});
    const GameStart* title = static_cast<const GameStart*>(theOnly("GameStart"));
    EXPECT_EQ(title->getState(), GameStart::TITLE);
    EXPECT_EQ(title->getCharacter(), "") << "a new game starts with no creature chosen";
    EXPECT_TRUE(zn::ResourceManager::instance().getMusic("menu")->isPlaying());

    // P alone starts nothing: it only says that a creature must be chosen first.
    frame({Key::P});
    EXPECT_EQ(worldTypes(), (std::vector<std::string>{"GameStart", "ChooseCreatureNotice"}));
    EXPECT_EQ(title->getState(), GameStart::TITLE);
}

TEST_F(GameOverTest, AttacksOutliveTheSweepAndEndByThemselves) {
    startPlay();
    holdDown(Key::D);
    frame();
    frame({Key::Q, Key::E});
    killCreature();
    frame({Key::P});
    // The sweep comes in the first frame after the death, while the attacks are still under way.
    // The title page is made after them, so the list is sorted before it is compared.
    std::vector<std::string> left = sortedTypes();
    EXPECT_EQ(left, (std::vector<std::string>{"Arcbolt", "Arcbolt", "GameStart", "PulseRing"}));
    frames(45);
    EXPECT_EQ(worldTypes(), std::vector<std::string>{"GameStart"});
}

TEST_F(GameOverTest, MoldensRockGoesWithTheArena) {
    startPlay(Key::NUM_3);
    frame({Key::E});
    ASSERT_EQ(objectsOfType("BoulderCage").size(), 1u);
    killCreature();
    frames(30);
    EXPECT_EQ(objectsOfType("BoulderCage").size(), 1u) << "the rock stands while the game-over page does";
    // Unlike an Arcbolt or a PulseRing, the rock may not outlast the sweep: the title page must
    // stand alone in this same frame.
    frame({Key::P});
    EXPECT_EQ(worldTypes(), std::vector<std::string>{"GameStart"});
}

TEST_F(GameOverTest, SecondGameHoldsExactlyOneSetOfEverything) {
    startPlay();
    frames(50);
    killCreature();
    frame({Key::P});
    ASSERT_EQ(objectsOfType("GameStart").size(), 1u);
    startPlay();
    std::vector<std::string> expected = {
        "ViewObject", "Player",   "ViewObject", "GivingUp", "ViewObject", "ViewObject", "Points",
        "Spawner",    "Spawner",  "Spawner",    "Spawner",  "Spawner",    "Spawner",    "Spawner",
        "Spawner",    "Obstacle", "Obstacle",   "Obstacle", "Obstacle",   "Obstacle",   "Obstacle",
        "Obstacle",   "Wall",     "Wall",       "Wall",     "Wall"};
    // The list is not sorted here, so the order in which the world holds the objects is checked
    // along with their number.
    EXPECT_EQ(worldTypes(), expected);
}

TEST_F(GameOverTest, EndingTheProgramOnTheGameOverScreenLeavesNothingBehind) {
    startPlay();
    killCreature();
    frame();
    zn::GameManager::instance().stop();
    EXPECT_EQ(zn::WorldManager::instance().objects().size(), 0);
    EXPECT_FALSE(zn::ResourceManager::instance().getMusic("menu")->isPlaying());
}

// The rows of the frame.
std::vector<std::string> rowsOf(const zn::Frame& frame) {
    // A frame keeps its text as one string without line breaks, so row r starts at r times the
    // width: with a width of 5, row 2 is the five characters from index 10.
    std::vector<std::string> rows;
    for (int row = 0; row < frame.getHeight(); ++row) {
        rows.push_back(frame.getText().substr(static_cast<std::size_t>(row * frame.getWidth()),
                                              static_cast<std::size_t>(frame.getWidth())));
    }
    return rows;
}

// While a replay plays back, the keys the page names are the watcher's; the rest of the page is as played.
TEST_F(GameOverTest, AWatchedGamesPageNamesTheWatchersKeysInPlaceOfThePlayers) {
    startPlay();
    const zn::InputTape blank;
    // The deck has to be playing when the creature dies, because the page is made at that moment.
    zn::TapeDeck::instance().play(blank, 1000000);
    killCreature();
    frame();
    const zn::Sprite* watched = theOnly("GameOver")->getAnimation().getSprite();
    const zn::Sprite* played = zn::ResourceManager::instance().getSprite("gameover");
    // The deck is shared by the whole program. It is stopped before the first ASSERT, which would
    // leave the test at once and let the playback run on into the next one.
    zn::TapeDeck::instance().stop();
    ASSERT_NE(watched, nullptr);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(watched->getColor(), played->getColor());
    ASSERT_EQ(watched->getFrameCount(), played->getFrameCount());
    for (int index = 0; index < played->getFrameCount(); ++index) {
        const std::vector<std::string> shown = rowsOf(watched->getFrame(index));
        const std::vector<std::string> asPlayed = rowsOf(played->getFrame(index));
        ASSERT_EQ(shown.size(), asPlayed.size());
        int keyRows = 0;
        for (std::size_t row = 0; row < asPlayed.size(); ++row) {
            if (asPlayed[row].find("P: back to the title page") == std::string::npos) {
                EXPECT_EQ(shown[row], asPlayed[row]) << "row " << row;
                continue;
            }
            ++keyRows;
            const std::string inside = shown[row].substr(1, shown[row].size() - 2);
            EXPECT_EQ(shown[row].size(), asPlayed[row].size());
            EXPECT_EQ(shown[row].front(), asPlayed[row].front());
            EXPECT_EQ(shown[row].back(), asPlayed[row].back());
            const std::size_t at = inside.find(WATCHERS_KEYS);
            ASSERT_NE(at, std::string::npos) << shown[row];
            // The blanks on the right less those on the left may be 0 or 1. In 78 columns a text
            // of 21 leaves 57 blanks: 28 on the left gives 78 - 28 - 21 - 28 = 1 and passes. With
            // 29 on the left the unsigned result wraps round to a huge number and fails, so the
            // odd blank belongs on the right.
            EXPECT_LE(inside.size() - at - std::string(WATCHERS_KEYS).size() - at, 1u) << "not centred";
            EXPECT_EQ(inside.find("P:"), std::string::npos);
            EXPECT_EQ(inside.find("R:"), std::string::npos);
        }
        // Without this count, a picture that had lost its key line would pass with every row
        // merely compared as equal.
        EXPECT_EQ(keyRows, 1);
    }
    EXPECT_NE(std::string(WATCHERS_KEYS).find("Esc"), std::string::npos);
}

TEST_F(GameOverTest, APlayedGamesPageIsItsOwnPicture) {
    startPlay();
    killCreature();
    frame();
    // The pointers are compared, so a copy that looks the same would not do.
    EXPECT_EQ(theOnly("GameOver")->getAnimation().getSprite(),
              zn::ResourceManager::instance().getSprite("gameover"));
}

} // namespace
