// The pages' own extras: H and the best-scores page, the notice of a new best score on the game-over
// page, and R there to play the same creature again.
#include "GameFixture.h"

#include "LogFile.h"
#include "creatures/Player.h"
#include "kept/BestScoresFile.h"
#include "kept/KeptState.h"
#include "pages/BestScoresPage.h"
#include "pages/GameOver.h"
#include "pages/GameStart.h"
#include "replays/Replays.h"

#include <zn/GameManager.h>
#include <zn/ResourceManager.h>
#include <zn/ViewObject.h>
#include <zn/WorldManager.h>

namespace {

using zn::Key;

// Plays the menus as a player would, one frame of keys at a time, then looks the resulting pages,
// views and game objects up in the world by type name. Tests about kept scores first call
// keepState, so that KeptState works in the test's own folder, and fill the tables before play
// starts. To prove that a score was saved and not just remembered, they read it back through a new
// BestScoresFile on the same folder. KeptState and Replays are singletons that outlive a test, so
// the order of set-up matters.
class ArcadePages : public GameFixture {
protected:
    // Without the reset, the folder chosen by keepState would still be in use in the next test,
    // since KeptState is a single shared instance.
    void TearDown() override {
        GameFixture::TearDown();
        KeptState::instance().keepIn("");
    }

    void keepState() { KeptState::instance().keepIn(dir.path()); }

    // From a title page made first unless the world has one, chooses the creature and starts play.
    void startPlay(Key creature) {
        if (objectsOfType("GameStart").empty()) {
            new GameStart;
        }
        // The keys go in separate frames because each acts on the state the one before it led to:
        // C opens the creature choice, the number picks, P starts.
        frame({Key::C});
        frame({creature});
        frame({Key::P});
    }

    static const GameStart* title() { return static_cast<const GameStart*>(theOnly("GameStart")); }
    static const zn::ViewObject* notice() {
        for (zn::Object* object : objectsOfType("ViewObject")) {
            const auto* view = static_cast<const zn::ViewObject*>(object);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test; the creature and place that follow may vary.
            if (view->getLabel().rfind("A new best score", 0) == 0) {
                return view;
            }
        }
        return nullptr;
    }
};

TEST_F(ArcadePages, HShowsTheKeptBestScoresAndBGoesBack) {
    keepState();
    KeptState::instance().bestScores().record("Molden", 4321, "2025-02-03");
    new GameStart;
    frame({Key::H});
    EXPECT_EQ(title()->getState(), GameStart::BEST_SCORES);
    const BestScoresPage* page = static_cast<const BestScoresPage*>(theOnly("BestScoresPage"));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->rows().size(), 24u);
    bool shown = false;
    for (const std::string& row : page->rows()) {
        EXPECT_EQ(row.size(), 80u);
        // Score and day are sought as one string, so a row with the right score beside another day
        // doesn't count. One matching row is enough.
        shown = shown || row.find("4321  2025-02-03") != std::string::npos;
    }
    EXPECT_TRUE(shown) << "the score and its day";

    // H is among the keys to show that it opens no second page over the first, which the count
    // below checks.
    for (Key key : {Key::C, Key::I, Key::P, Key::Q, Key::H, Key::NUM_1}) {
        frame({key});
    }
    EXPECT_EQ(title()->getState(), GameStart::BEST_SCORES) << "the title page's keys do nothing here";
    EXPECT_FALSE(zn::GameManager::instance().stopRequested());
    EXPECT_EQ(objectsOfType("BestScoresPage").size(), 1u);

    frame({Key::B});
    EXPECT_EQ(title()->getState(), GameStart::TITLE);
    EXPECT_EQ(spriteOf(title()), "gamestart");
    EXPECT_TRUE(objectsOfType("BestScoresPage").empty());
}

TEST_F(ArcadePages, HWorksOnTheTitlePageOnly) {
    new GameStart;
    // C leaves the title state for SELECT while the same GameStart object stays, so H must depend
    // on the state and not just on the object.
    frame({Key::C});
    frame({Key::H});
    EXPECT_EQ(title()->getState(), GameStart::SELECT);
    EXPECT_TRUE(objectsOfType("BestScoresPage").empty());
}

TEST_F(ArcadePages, TheBestScoresPageCoversTheScreenWithThreeTables) {
    keepState();
    new GameStart;
    frame({Key::H});
    const BestScoresPage* page = static_cast<const BestScoresPage*>(theOnly("BestScoresPage"));
    ASSERT_NE(page, nullptr);
    const std::vector<std::string>& rows = page->rows();
    EXPECT_NE(rows.front().find("BEST SCORES"), std::string::npos);
    EXPECT_NE(rows[7].find("SPARKIT"), std::string::npos);
    EXPECT_NE(rows[7].find("DASHEL"), std::string::npos);
    EXPECT_NE(rows[7].find("MOLDEN"), std::string::npos);
    EXPECT_NE(rows[21].find("Press B"), std::string::npos);
}

TEST_F(ArcadePages, TheGameOverPageNamesThePlaceOfANewBestScoreAndKeepsIt) {
    keepState();
    // Three of the five places are taken, so a game that ends with fewer than 800 points comes
    // fourth, at index 3 of the table.
    for (int score : {1000, 900, 800}) {
        KeptState::instance().bestScores().record("Sparkit", score, "2025-01-01");
    }
    startPlay(Key::NUM_1);
    frames(100);
    killCreature();
    // Taken before the next frame runs, to have the game's final points for comparison with the
    // saved entry.
    const int score = shownValue("Points");
    frame();
    const zn::ViewObject* shown = notice();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->composeText(), " A new best score for Sparkit: place 4 ");
    EXPECT_EQ(shown->getLocation(), zn::ViewLocation::BOTTOM_CENTER);
    EXPECT_EQ(BestScoresFile(dir.path()).load().table("Sparkit")[3].score, score);

    frame({Key::P});
    EXPECT_EQ(worldTypes(), std::vector<std::string>{"GameStart"}) << "the notice goes with the page";
}

TEST_F(ArcadePages, AScoreThatTakesNoPlaceIsNotAnnounced) {
    keepState();
    // These fill all five places. A score equal to the last one doesn't get in either, so the game
    // would need more than 600 points to be announced.
    for (int score : {1000, 900, 800, 700, 600}) {
        KeptState::instance().bestScores().record("Dashel", score, "2025-01-01");
    }
    startPlay(Key::NUM_2);
    killCreature();
    frame();
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(BestScoresFile(dir.path()).load().table("Dashel").back().score, 600);
}

TEST_F(ArcadePages, WithoutAStateFolderNothingIsRecorded) {
    startPlay(Key::NUM_3);
    killCreature();
    frame();
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(readFile("best-scores.txt"), "");
}

// A replay's game was played once already: watching it brings no new best score, whatever the kept ones.
TEST_F(ArcadePages, WhileAReplayPlaysBackNothingIsRecorded) {
    // With a folder set, the playback is the only thing left that can keep the score from being
    // recorded.
    keepState();
    static const zn::CheckpointTape noCheckpoints;
    // Playback has to be under way before play starts, so that the whole game counts as a replay.
    Replays::instance().followPlayback(PlaybackCourse(0, 1000, 0, 0), noCheckpoints);
    startPlay(Key::NUM_1);
    killCreature();
    frame();
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(readFile("best-scores.txt"), "");
}

TEST_F(ArcadePages, RStartsANewGameWithTheSameCreatureAtOnce) {
    startPlay(Key::NUM_2);
    frames(50);
    killCreature();
    frame();
    frame({Key::R});
    EXPECT_TRUE(objectsOfType("GameOver").empty());
    // No title page in the world means that R went straight into play, without the creature
    // choice.
    EXPECT_TRUE(objectsOfType("GameStart").empty());
    const Player* creature = static_cast<const Player*>(theOnly("Player"));
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->getName(), "Dashel");
    EXPECT_EQ(shownValue("Health"), 12);
    EXPECT_EQ(shownValue("Points"), 0);
    // Exact counts catch both a game set up only in part and objects of the finished game left
    // beside the new ones.
    EXPECT_EQ(objectsOfType("Spawner").size(), 8u);
    EXPECT_EQ(objectsOfType("Wall").size(), 4u);
    EXPECT_TRUE(zn::ResourceManager::instance().getMusic("battle")->isPlaying());
    EXPECT_FALSE(zn::ResourceManager::instance().getMusic("menu")->isPlaying());
}

TEST_F(ArcadePages, RWithoutACreatureToPlayDoesNothing) {
    // The page is made directly, with no game played before it in this test, so R has no creature
    // to repeat and the page must stay.
    new GameOver;
    frame({Key::R});
    EXPECT_EQ(objectsOfType("GameOver").size(), 1u);
    EXPECT_TRUE(objectsOfType("GameStart").empty());
}

} // namespace
