// Recording the games played: what file each game leaves, which ones are kept, where playback of each begins,
// and play that goes on when nothing can be written.
#include "GameFixture.h"
#include "LogFile.h"
#include "creatures/Arcbolt.h"
#include "creatures/Attack.h"
#include "pages/GameOver.h"
#include "pages/GameStart.h"
#include "pages/GivingUp.h"
#include "program/ReplayPlayer.h"
#include "replays/CalendarSecond.h"
#include "replays/ReplayFile.h"
#include "replays/Replays.h"

#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/TapeDeck.h>
#include <zn/WorldCheckpoints.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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
        recordedFrameAfter([] {}, pressed, held);
    }

    // A recorded frame whose input begins with what `earlierInput` sends.
    static void recordedFrameAfter(const std::function<void()>& earlierInput, const std::vector<Key>& pressed,
                                   const std::vector<Key>& held = {}) {
        zn::GameManager& game = zn::GameManager::instance();
        const zn::EventStep step(game.stepCount());
        game.setStepCount(game.stepCount() + 1);
        game.dispatch(&step);
        earlierInput();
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

    // Stops the world and starts it again empty, with the game's boundary and view.
    static void freshWorld() {
        zn::WorldManager& world = zn::WorldManager::instance();
        world.stop();
        world.start();
        world.setBoundary(zn::Box(zn::Vector(0.0f, 0.0f), 240.0f, 72.0f));
        world.setView(zn::Box(zn::Vector(0.0f, 0.0f), 80.0f, 24.0f));
    }

    // Plays the replay back in a fresh world through the engine's loop frame, up to its game-over page or
    // its last step; Replays tells how its game ended.
    static void playBack(const ReplayFile& replay) {
        freshWorld();
        // One step more than the game's, so that the loop is not ended for good.
        ReplayPlayer::beginPlayback(replay, 1);
        zn::GameManager& loop = zn::GameManager::instance();
        while (!Replays::instance().gameEnded() && loop.stepCount() <= replay.lastStep()) {
            loop.runFrame();
        }
        zn::TapeDeck::instance().stop();
    }

    // Plays the replay back in a fresh world until playback ends by itself, as --verify does; the last step
    // played.
    static int playBackToItsEnd(const ReplayFile& replay) {
        freshWorld();
        ReplayPlayer::beginPlayback(replay, 0);
        zn::GameManager& loop = zn::GameManager::instance();
        while (!loop.stopRequested() && loop.stepCount() <= replay.lastStep()) {
            loop.runFrame();
        }
        Replays::instance().finishPlayback();
        zn::TapeDeck::instance().stop();
        return loop.stepCount() - 1;
    }

    // From the title page with the creature chosen: P, then `frames` frames of play, then the game-over page
    // comes up. The step that started the game.
    int playGame(const std::string& creature, int frames) {
        title->chooseCharacter(creature);
        const int start = nextStep();
        recordedFrame({Key::P});
        playOn(frames);
        return start;
    }

    // `frames` frames of play, an attack in the third, then the game-over page comes up.
    static void playOn(int frames) {
        for (int i = 0; i < frames; ++i) {
            recordedFrame(i == 2 ? std::vector<Key>{Key::Q} : std::vector<Key>{});
        }
        new GameOver;
    }

    // The replay of the later of the two games in the folder.
    ReplayFile laterOfTwoReplays() const {
        const std::vector<std::string> names = replayNames();
        EXPECT_EQ(names.size(), 2u);
        if (names.size() != 2u) {
            return ReplayFile();
        }
        const ReplayFile one = replayNamed(names[0]);
        const ReplayFile other = replayNamed(names[1]);
        return one.startStep > other.startStep ? one : other;
    }

    // The replay of the game of that creature; the only one of it in the folder.
    ReplayFile replayOf(const std::string& creature) const {
        for (const std::string& name : replayNames()) {
            if (name.find(creature) != std::string::npos) {
                return replayNamed(name);
            }
        }
        ADD_FAILURE() << "no replay of " << creature;
        return ReplayFile();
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
    // The menu keys before the game are not in it; the second that seeded the arena is, and so is the
    // first reading of whether the game is given up, which it is not.
    EXPECT_EQ(replay.tape.toText(), "frame " + std::to_string(start) +
                                        "\nvalue second 0 1700000000\npress P\nframe " +
                                        std::to_string(start + 1) + "\nvalue give_up 0 0\nframe " +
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
    // What the earlier game read last stands at the origin, besides the second the new game reads.
    const std::vector<zn::TapeValue>& values = replay.tape.frames().front().values;
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(replay.tape.valueName(values[0]), "give_up");
    EXPECT_EQ(values[0].value, 0);
    EXPECT_EQ(replay.tape.valueName(values[1]), "second");
    EXPECT_EQ(values[1].value, FIXED_SECOND + 1);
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

    const ReplayFile replay = laterOfTwoReplays();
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

// The key that starts a game may come after other input in its frame: a pointer move, a key let go.
TEST_F(Recording, PlaybackBeginsWithTheKeyThatStartedTheGameWhateverCameBeforeItInItsFrame) {
    title->chooseCharacter("sparkit");
    const int start = nextStep();
    recordedFrameAfter(
        [] {
            zn::InputManager::instance().sendMouse(zn::MouseAction::MOVED, zn::MouseButton::UNDEFINED,
                                                   zn::Vector(5.0f, 3.0f));
            zn::InputManager::instance().sendKeyboard(Key::A, zn::KeyboardAction::RELEASED);
        },
        {Key::P}, {Key::P});
    playOn(5);

    const ReplayFile replay = replayOf("sparkit");
    EXPECT_EQ(replay.originStep, start);
    ASSERT_FALSE(replay.tape.frames().empty());
    const zn::TapeFrame& first = replay.tape.frames().front();
    EXPECT_EQ(first.step, start);
    ASSERT_FALSE(first.events.empty()) << replay.tape.toText();
    EXPECT_EQ(first.events.front().kind, zn::TapeEvent::Kind::PRESS);
    EXPECT_EQ(first.events.front().key, Key::P);
    EXPECT_TRUE(first.heldKeysChanged);
    EXPECT_EQ(first.heldKeys, std::vector<Key>{Key::P});
}

// R leaves nothing of the finished game flying, so the game it starts is its replay's only one.
TEST_F(Recording, AGameThatRStartsBeginsFreshWhileAnAttackOfTheGameBeforeFlies) {
    playGame("molden", 5);
    new Arcbolt(Arcbolt::UP, zn::Vector(60.0f, 30.0f));
    const int second = nextStep();
    recordedFrame({Key::R});
    EXPECT_TRUE(objectsOfType("Arcbolt").empty()) << "the finished game's Arcbolt flies into the new one";
    playOn(5);

    const ReplayFile replay = laterOfTwoReplays();
    EXPECT_EQ(replay.startStep, second);
    EXPECT_EQ(replay.originStep, second);
}

TEST_F(Recording, AGameTooLongToKeepWithTheGamesBeforeItKeepsNoTapeOfThemEither) {
    playGame("molden", 5);
    backToTheTitlePage();
    new Arcbolt(Arcbolt::UP, zn::Vector(60.0f, 30.0f));
    zn::GameManager::instance().setStepCount(nextStep() + REPLAY_MOST_STEPS);
    const int second = playGame("dashel", 5);

    const zn::InputTape kept = zn::TapeDeck::instance().recordingFrom(zn::TapePlace());
    ASSERT_FALSE(kept.frames().empty());
    EXPECT_EQ(kept.frames().front().step, second);
}

// Only the game's own dated files are pruned, the oldest by the date they hold; the player's are never.
TEST_F(Recording, KeepsTheNewestOfItsOwnReplaysByTheirDatesAndLeavesThePlayersFilesAlone) {
    const fs::path folder = dir.path() + "/replays";
    fs::create_directory(folder);
    // The oldest two began in the same second: the one without a number came first.
    std::vector<std::string> own = {"20000101-000000-sparkit.replay", "20000101-000000-sparkit-2.replay"};
    for (int i = 1; own.size() < static_cast<std::size_t>(KEPT_REPLAYS); ++i) {
        own.push_back("20000101-0001" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                      "-dashel.replay");
    }
    const std::vector<std::string> players = {"best.replay", "0-fav.replay",
                                              "20000101-000000-sparkit.replay.txt", "notes.txt"};
    for (const std::string& name : own) {
        std::ofstream(folder / name) << "an older game\n";
    }
    for (const std::string& name : players) {
        std::ofstream(folder / name) << "the player's own\n";
    }
    fs::create_symlink(folder / "gone", folder / "19990101-000000-molden.replay");
    fs::create_symlink(folder / "best.replay", folder / "19990101-000001-molden.replay");

    playGame("sparkit", 5);

    const std::vector<std::string> names = replayNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), own[0]), 0) << "the oldest game is kept";
    for (std::size_t i = 1; i < own.size(); ++i) {
        EXPECT_EQ(std::count(names.begin(), names.end(), own[i]), 1) << own[i] << " is gone";
    }
    for (const std::string& name : players) {
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name << " is gone";
    }
    EXPECT_TRUE(fs::is_symlink(folder / "19990101-000000-molden.replay"));
    EXPECT_TRUE(fs::is_symlink(folder / "19990101-000001-molden.replay"));
    EXPECT_TRUE(fs::exists(folder / "best.replay"));
    EXPECT_EQ(names.size(), own.size() + players.size() + 2);
}

// A frame may bring more input than a replay holds; the game then keeps no replay rather than one it could
// not read back.
TEST_F(Recording, KeepsNoReplayThatItsReaderWouldRefuse) {
    title->chooseCharacter("sparkit");
    recordedFrame({Key::P});
    recordedFrame(std::vector<Key>(REPLAY_FRAME_MOST_EVENTS + 1, Key::NUM_0));
    playOn(3);

    EXPECT_FALSE(fs::exists(dir.path() + "/replays") && !replayNames().empty());
    EXPECT_NE(readLogFile().find("This game's replay is not kept: line "), std::string::npos)
        << readLogFile();
    EXPECT_NE(readLogFile().find("holds more than 100 events.\n"), std::string::npos) << readLogFile();
}

// An object with many values of its own, all of them new at every checkpoint.
class Churning : public zn::Object {
public:
    Churning() { setSolidity(zn::Solidity::INTANGIBLE); }

protected:
    void addDigestValues(zn::ObjectDigest* digest) const override {
        for (int i = 0; i < 20; ++i) {
            digest->addInteger("v" + std::to_string(i),
                               zn::GameManager::instance().stepCount() * std::int64_t{1000000007} + i);
        }
    }
};

// Checkpoints only prove a game: one whose checkpoints would make its replay larger than the reader takes is
// kept with its input alone, as a replay of version 1, and the log says so.
TEST_F(Recording, KeepsAGameWhoseCheckpointsWouldNotFitWithItsInputAlone) {
    title->chooseCharacter("sparkit");
    recordedFrame({Key::P});
    // Each a line of some 340 bytes at every checkpoint: about 1.5 MB a second, and 16 MB before the
    // creature, standing still, is worn down.
    for (int i = 0; i < 4500; ++i) {
        new Churning;
    }
    for (int frame = 0; frame < 13 * 30; ++frame) {
        recordedFrame();
        zn::WorldCheckpoints::instance().stepEnded(nextStep() - 1);
    }
    new GameOver;

    const std::vector<std::string> names = replayNames();
    ASSERT_EQ(names.size(), 1u) << readLogFile();
    const ReplayFile replay = replayNamed(names[0]);
    EXPECT_TRUE(replay.checkpoints.empty());
    EXPECT_FALSE(replay.tape.frames().empty());
    EXPECT_NE(
        readLogFile().find("This game's replay is kept without its checkpoints: line 0: it would be larger "
                           "than 16777216 bytes.\n"),
        std::string::npos);
}

// The Q that gives a game up comes while play is paused, in a frame that no replay holds; the replay holds
// the reading of the giving-up in the next step instead, and its game ends there again when played back.
TEST_F(Recording, AGameGivenUpKeepsItsGivingUpAndEndsAtTheSameStepWhenPlayedBack) {
    title->chooseCharacter("dashel");
    recordedFrame({Key::P});
    for (int i = 0; i < 40; ++i) {
        recordedFrame(i == 5 ? std::vector<Key>{Key::E} : std::vector<Key>{});
    }
    // The pause's Q.
    GivingUp::ask();
    recordedFrame();
    ASSERT_EQ(objectsOfType("GameOver").size(), 1u);

    const ReplayFile replay = replayOf("dashel");
    EXPECT_EQ(replay.steps, 42);
    ASSERT_FALSE(replay.tape.frames().empty());
    const zn::TapeFrame& last = replay.tape.frames().back();
    EXPECT_EQ(last.step, replay.lastStep());
    ASSERT_EQ(last.values.size(), 1u) << replay.tape.toText();
    EXPECT_EQ(replay.tape.valueName(last.values[0]), "give_up");
    EXPECT_EQ(last.values[0].read, 0);
    EXPECT_EQ(last.values[0].value, 1);

    zn::TapeDeck::instance().stop();
    playBack(replay);
    const Replays& played = Replays::instance();
    EXPECT_TRUE(played.gameEnded());
    EXPECT_EQ(played.finalScore(), replay.score);
    EXPECT_EQ(played.stepsPlayed(), replay.steps);

    // Without that reading the game plays on past its end.
    ReplayFile notGivenUp;
    ReplayFault fault;
    std::string text = replay.toText();
    text.replace(text.rfind("value give_up 0 1\n"), std::string("value give_up 0 1\n").size(), "");
    ASSERT_EQ(notGivenUp.parse(text, &fault), 0) << fault.line << ": " << fault.reason;
    playBack(notGivenUp);
    EXPECT_FALSE(played.gameEnded());
}

// A game begun while an attack of the game before it still flew keeps the earlier game in its replay, which
// plays back to the later game's end. Nothing but its header tells where the later game starts: moved later,
// it would leave the earlier game's game-over page standing for all that time, its spawners filling the
// world; playback ends instead once no attack of that game can still fly.
TEST_F(Recording, PlaybackOfAGameAfterAnEarlierOneEndsWhereNoRecordingCouldGoOn) {
    title->chooseCharacter("dashel");
    recordedFrame({Key::P});
    recordedFrame({Key::E});
    GivingUp::ask();
    recordedFrame();
    backToTheTitlePage();
    recordedFrame({Key::C});
    recordedFrame({Key::NUM_2});
    ASSERT_FALSE(objectsOfType("FlurryStar").empty());
    recordedFrame({Key::P});
    recordedFrame({Key::E});
    GivingUp::ask();
    recordedFrame();
    const ReplayFile replay = laterOfTwoReplays();
    ASSERT_LT(replay.originStep, replay.startStep) << "the earlier game is not in the replay";

    zn::TapeDeck::instance().stop();
    playBack(replay);
    EXPECT_TRUE(Replays::instance().gameEnded());
    EXPECT_EQ(Replays::instance().finalScore(), replay.score);
    EXPECT_EQ(Replays::instance().stepsPlayed(), replay.steps);

    ReplayFile late = replay;
    late.startStep = replay.lastStep() + 1000;
    late.steps = 1;
    EXPECT_EQ(playBackToItsEnd(late), replay.lastStep() + LONGEST_FLIGHT_AFTER_ITS_GAME);
    EXPECT_EQ(Replays::instance().playback().outcome(), PlaybackCourse::Outcome::NO_NEXT_GAME);
    EXPECT_EQ(Replays::instance().playback().earlierGameOverStep(), replay.lastStep());
}
