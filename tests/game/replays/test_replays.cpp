// Recording the games played: what file each game leaves, which ones are kept, where playback of each begins,
// and play that goes on when nothing can be written.
#include "GameFixture.h"
#include "LogFile.h"
#include "creatures/Arcbolt.h"
#include "pages/GameOver.h"
#include "pages/GameStart.h"
#include "replays/CalendarSecond.h"
#include "replays/ReplayFile.h"
#include "replays/Replays.h"

#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/TapeDeck.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using zn::Key;

namespace {

class Recording : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Replays::instance().recordInto(dir.path());
        title = new GameStart;
    }

    void TearDown() override {
        zn::TapeDeck::instance().stop();
        GameFixture::TearDown();
    }

    // One frame as the game loop runs it, the keys pressed and then those held coming through the input
    // manager's senders as from the window, so that the tape deck records them.
    static void recordedFrame(const std::vector<Key>& pressed = {}, const std::vector<Key>& held = {}) {
        zn::GameManager& game = zn::GameManager::instance();
        const zn::EventStep step(game.stepCount());
        game.setStepCount(game.stepCount() + 1);
        game.dispatch(&step);
        for (Key key : pressed) {
            zn::InputManager::instance().sendKeyboard(key, zn::KeyboardAction::PRESSED);
        }
        for (Key key : held) {
            zn::InputManager::instance().sendKeyboard(key, zn::KeyboardAction::HELD);
        }
        zn::TapeDeck::instance().endFrameInput();
        zn::WorldManager::instance().update();
    }

    // The step of the next frame.
    static int nextStep() { return zn::GameManager::instance().stepCount(); }

    // From the title page with the creature chosen: P, then `frames` frames of play, then the game-over page
    // comes up. The step that started the game.
    int playGame(const std::string& creature, int frames) {
        title->chooseCharacter(creature);
        const int start = nextStep();
        recordedFrame({Key::P});
        for (int i = 0; i < frames; ++i) {
            recordedFrame(i == 2 ? std::vector<Key>{Key::Q} : std::vector<Key>{});
        }
        new GameOver;
        return start;
    }

    // Leaves the game-over page for a new title page, as P there does.
    void backToTheTitlePage() {
        recordedFrame({Key::P});
        recordedFrame();
        title = static_cast<GameStart*>(theOnly("GameStart"));
    }

    // The replays in the folder, oldest first.
    std::vector<std::string> replayNames() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.path() + "/replays")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    ReplayFile replayNamed(const std::string& name) const {
        ReplayFile replay;
        ReplayFault fault;
        EXPECT_EQ(replay.load(dir.path() + "/replays/" + name, &fault), 0)
            << fault.line << ": " << fault.reason;
        return replay;
    }

    GameStart* title = nullptr;
};

} // namespace

TEST_F(Recording, WritesEachGameFromPToItsGameOverPage) {
    recordedFrame({Key::I});
    recordedFrame({Key::B});
    const int start = playGame("molden", 40);

    const std::vector<std::string> names = replayNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(\d{8}-\d{6}-molden\.replay)"))) << names[0];
    const ReplayFile replay = replayNamed(names[0]);
    EXPECT_EQ(replay.program, ZENTHO_VERSION);
    EXPECT_EQ(replay.creature, "molden");
    EXPECT_TRUE(std::regex_match(replay.date, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")))
        << replay.date;
    EXPECT_EQ(replay.originStep, start);
    EXPECT_EQ(replay.originCreature, "molden");
    EXPECT_EQ(replay.startStep, start);
    EXPECT_EQ(replay.steps, 41);
    EXPECT_EQ(replay.score, shownValue("Points"));
    EXPECT_EQ(replay.score, 1) << "the time point of step 30";
    // The menu keys before the game are not in it; the second that seeded the arena is.
    EXPECT_EQ(replay.tape.toText(), "frame " + std::to_string(start) +
                                        "\nvalue second 0 1700000000\npress P\nframe " +
                                        std::to_string(start + 3) + "\npress Q\n");
}

TEST_F(Recording, KeepsOnlyTheNewestReplays) {
    fs::create_directory(dir.path() + "/replays");
    std::vector<std::string> older;
    for (int i = 0; i < KEPT_REPLAYS + 2; ++i) {
        older.push_back("20000101-0000" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                        "-dashel.replay");
        std::ofstream(dir.path() + "/replays/" + older.back()) << "an older game\n";
    }
    std::ofstream(dir.path() + "/replays/notes.txt") << "not a replay\n";
    playGame("sparkit", 5);

    const std::vector<std::string> names = replayNames();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(KEPT_REPLAYS) + 1);
    EXPECT_EQ(names.front(), older[3]) << "the three oldest go";
    EXPECT_TRUE(std::regex_match(names[names.size() - 2], std::regex(R"(\d{8}-\d{6}-sparkit\.replay)")));
    EXPECT_EQ(names.back(), "notes.txt");
}

TEST_F(Recording, PlaybackBeginsWhereTheGameBeganWhenNothingOfAnEarlierGameRemains) {
    const int first = playGame("molden", 5);
    backToTheTitlePage();
    // A second later: the new game reads a new second as it starts.
    fixCalendarSecond(FIXED_SECOND + 1);
    const int second = playGame("dashel", 5);

    const std::vector<std::string> names = replayNames();
    ASSERT_EQ(names.size(), 2u);
    const ReplayFile replay = replayNamed(names[1].find("dashel") != std::string::npos ? names[1] : names[0]);
    EXPECT_GT(second, first);
    EXPECT_EQ(replay.originStep, second);
    EXPECT_EQ(replay.originCreature, "dashel");
    EXPECT_EQ(replay.startStep, second);
    EXPECT_EQ(replay.tape.frames().front().values.size(), 1u);
    EXPECT_EQ(replay.tape.frames().front().values.front().value, FIXED_SECOND + 1);
}

// R on the game-over page starts the next game within its frame's input, as P on the title page does, so
// playback of that game begins at a title page with the creature chosen, with the press of R: the new
// creature hears the keys held in that frame either way.
TEST_F(Recording, PlaybackOfAGameThatRStartedBeginsWithThePressOfR) {
    playGame("molden", 5);
    const int second = nextStep();
    recordedFrame({Key::R}, {Key::D});
    ASSERT_EQ(objectsOfType("Player").size(), 1u) << "R started no game";
    EXPECT_GT(theOnly("Player")->getVelocity().getX(), 0.0f) << "the new creature missed the key held with R";
    recordedFrame();
    new GameOver;

    const std::vector<std::string> names = replayNames();
    ASSERT_EQ(names.size(), 2u);
    const ReplayFile one = replayNamed(names[0]);
    const ReplayFile other = replayNamed(names[1]);
    const ReplayFile& replay = one.startStep > other.startStep ? one : other;
    EXPECT_EQ(replay.originStep, second);
    EXPECT_EQ(replay.originCreature, "molden");
    EXPECT_EQ(replay.startStep, second);
    ASSERT_FALSE(replay.tape.frames().empty());
    const zn::TapeFrame& first = replay.tape.frames().front();
    EXPECT_EQ(first.step, second);
    ASSERT_FALSE(first.events.empty());
    EXPECT_EQ(first.events.front().kind, zn::TapeEvent::Kind::PRESS);
    EXPECT_EQ(first.events.front().key, Key::R);
}

TEST_F(Recording, PlaybackBeginsWithTheEarlierGameWhileSomethingOfItRemains) {
    const int first = playGame("molden", 5);
    backToTheTitlePage();
    // An Arcbolt of the earlier game still flies.
    new Arcbolt(Arcbolt::UP, zn::Vector(60.0f, 30.0f));
    const int second = playGame("dashel", 5);

    const std::vector<std::string> names = replayNames();
    ASSERT_EQ(names.size(), 2u);
    const ReplayFile replay = replayNamed(names[1].find("dashel") != std::string::npos ? names[1] : names[0]);
    EXPECT_EQ(replay.creature, "dashel");
    EXPECT_EQ(replay.originStep, first);
    EXPECT_EQ(replay.originCreature, "molden");
    EXPECT_EQ(replay.startStep, second);
    EXPECT_EQ(replay.tape.frames().front().step, first);
}

TEST_F(Recording, KeepsNoReplayThatWouldPlayLongerThanAReplayMay) {
    playGame("molden", 5);
    backToTheTitlePage();
    new Arcbolt(Arcbolt::UP, zn::Vector(60.0f, 30.0f));
    zn::GameManager::instance().setStepCount(nextStep() + REPLAY_MOST_STEPS);
    playGame("dashel", 5);

    const std::vector<std::string> names = replayNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_NE(names[0].find("molden"), std::string::npos);
    EXPECT_NE(
        readLogFile().find("This game's replay is not kept: with the earlier games it needs, it plays more "
                           "than 108000 steps.\n"),
        std::string::npos);
}

TEST_F(Recording, AFolderThatCannotBeWrittenLeavesPlayAsItIsAndIsLoggedOnce) {
    std::ofstream(dir.path() + "/replays") << "a file where the folder would go\n";
    playGame("sparkit", 5);
    backToTheTitlePage();
    playGame("sparkit", 5);

    EXPECT_EQ(objectsOfType("GameOver").size(), 1u);
    const std::string log = readLogFile();
    const std::string message = "Replays cannot be written to " + dir.path() + "/replays: ";
    ASSERT_NE(log.find(message), std::string::npos) << log;
    EXPECT_EQ(log.find(message), log.rfind(message)) << log;
}
