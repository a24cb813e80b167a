// Replays in the shipped program, used as a player uses it: a game played with real keys is written as a
// replay, --verify reproduces its outcome and tells a changed one, and --replay shows it in the window.
#include "Eventually.h"
#include "LogFile.h"
#include "PlayedProgram.h"
#include "ReplayCheck.h"
#include "StagedProgram.h"
#include "XInput.h"
#include "kept/BestScores.h"
#include "pages/WatchersKeys.h"
#include "replays/ReplayFile.h"

#include <zn/Sprite.h>
#include <zn/SpriteFile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// How long the program takes to show a replay: its game at 30 steps a second, with room for a slow machine.
std::chrono::milliseconds showingTime(const ReplayFile& replay) {
    return std::chrono::milliseconds(33 * (replay.lastStep() - replay.originStep)) * 3 +
           std::chrono::seconds(30);
}

const std::string CORPUS = std::string(ZENTHO_SOURCE_DIR) + "/tests/replays/";

// The cells of the game-over page's line that names the player's keys, as a watched replay's page shows it:
// naming the watcher's keys, centred between the line's borders.
std::vector<ExpectedCell> watchersKeysLine() {
    const std::string path = (std::filesystem::path(ZENTHO_RUN_DIR) / "sprites" / page::GAME_OVER).string();
    const std::unique_ptr<zn::Sprite> sprite(zn::readSpriteFile(path, "gameover"));
    if (sprite == nullptr || sprite->getFrameCount() == 0) {
        ADD_FAILURE() << path << " cannot be read";
        return {};
    }
    const zn::Frame& frame = sprite->getFrame(0);
    const std::size_t width = static_cast<std::size_t>(frame.getWidth());
    const std::size_t row = frame.getText().find("P: back to the title page") / width;
    const std::string keys = WATCHERS_KEYS;
    const std::size_t left = (width - 2 - keys.size()) / 2;
    const std::string line =
        "|" + std::string(left, ' ') + keys + std::string(width - 2 - left - keys.size(), ' ') + "|";
    const float y =
        place::CENTRE.getY() - static_cast<float>(frame.getHeight()) * 0.5f + static_cast<float>(row);
    return cellsOfText(line, sprite->getColor(), zn::Vector(place::CENTRE.getX(), y));
}

// Where the game-over page puts its notice of a new best score.
const zn::Vector BOTTOM_CENTRE(40.0f, 23.0f);

// The recorded game of the corpus file.
ReplayFile corpusReplay(const std::string& name) {
    ReplayFile replay;
    ReplayFault fault;
    EXPECT_EQ(replay.load(CORPUS + name, &fault), 0) << name << ":" << fault.line << ": " << fault.reason;
    return replay;
}

// The last step that playback ran, as its log says when it ends; -1 when it does not say.
int lastStepPlayed(const std::string& log) {
    std::smatch found;
    if (!std::regex_search(log, found, std::regex("Playback ends after step (\\d+)"))) {
        return -1;
    }
    return std::stoi(found[1]);
}

} // namespace

// The shipped program, played until its game is over and its replay written.
class RecordingProgram : public PlayedProgram {
protected:
    // Waits for the game-over page and the one replay of the game, then goes back to the title page and
    // quits; the replays the program wrote.
    void finishAndQuit(std::vector<std::string>* replays) {
        ASSERT_TRUE(eventuallyShows(page::GAME_OVER, std::chrono::minutes(4)));
        ASSERT_TRUE(eventually([&] { return !(*replays = replaysWrittenIn(program.directory())).empty(); }));
        ASSERT_EQ(replays->size(), 1u);
        press("p");
        ASSERT_TRUE(eventuallyShows(page::TITLE));
        press("q");
        ASSERT_EQ(program.exitStatus(), 0);
    }
};

TEST_F(RecordingProgram, AGamePlayedIsWrittenAsAReplayThatComesOutTheSameWhenCheckedAndShown) {
    startAtTheTitlePage();
    startPlaying("1");
    press("e");
    pressKey("d");
    press("q");
    releaseKey("d");
    std::vector<std::string> replays;
    ASSERT_NO_FATAL_FAILURE(finishAndQuit(&replays));
    ReplayFile replay;
    ReplayFault fault;
    ASSERT_EQ(replay.load(replays[0], &fault), 0) << fault.line << ": " << fault.reason;
    EXPECT_EQ(replay.creature, "sparkit");
    const ReplayCheck check = checkReplay(replays[0]);
    EXPECT_EQ(check.status, 0) << check.errors;
    EXPECT_EQ(check.output,
              "score " + std::to_string(replay.score) + " steps " + std::to_string(replay.steps) + "\n");

    const std::string changed = program.directory() + "/changed.replay";
    { std::ofstream(changed) << withoutTheStartingPress(replay.toText()); }
    EXPECT_EQ(checkReplay(changed).status, 1);

    startWithFocus({"--replay", replays[0]});
    EXPECT_TRUE(eventually([&] {
        return showsNumber(picture(), "Points", zn::Color::YELLOW, place::TOP_RIGHT);
    })) << "no play shown";
    // The page stands for only a few seconds: the page and its score are read from one picture.
    const std::vector<ExpectedCell> watchersKeys = watchersKeysLine();
    const std::string score = std::to_string(replay.score);
    EXPECT_TRUE(eventually(
        [&] {
            const sf::Image now = picture();
            return showsPage(now, page::GAME_OVER, watchersKeys) &&
                   showsText(now, "Points", score, zn::Color::YELLOW, place::TOP_CENTRE);
        },
        showingTime(replay)))
        << "no game-over page that names the watcher's keys, with the replay's score";
    EXPECT_EQ(program.exitStatus(std::chrono::seconds(30)), 0) << "the program does not end after the replay";
    EXPECT_EQ(replaysWrittenIn(program.directory()).size(), 1u) << "watching a replay recorded it again";
}

// A replay being watched says so in the screen's first row, with its creature and the date of its game, and
// how far it has got: a share of two digits during play, 100% on its game-over page.
TEST_F(PlayedProgram, AReplayBeingWatchedIsMarkedWithHowFarItHasGot) {
    startWithFocus({"--replay", CORPUS + "dashel-3.replay"});
    // '#' stands for any digit.
    const auto showsMark = [](const sf::Image& picture, const std::string& share) {
        const std::string mark = "REPLAY  Dashel  2026-12-15 22:57 UTC  " + share;
        return differingCells(picture, cellsOfText(mark, zn::Color::WHITE, zn::Vector(40.0f, 0.0f))).empty();
    };
    EXPECT_TRUE(eventually([&] {
        const sf::Image now = picture();
        return showsMark(now, "##%") && showsNumber(now, "Points", zn::Color::YELLOW, place::TOP_RIGHT);
    })) << "no mark during play";
    EXPECT_TRUE(eventually([&] { return showsMark(picture(), "100%"); }, std::chrono::minutes(1)))
        << "no mark of the whole game";
    EXPECT_TRUE(eventuallyShowsWith(page::GAME_OVER, watchersKeysLine()))
        << "the game-over page does not name the watcher's keys";
    EXPECT_EQ(program.exitStatus(std::chrono::seconds(30)), 0);
}

TEST_F(PlayedProgram, EscapeEndsTheShowingOfAReplay) {
    startWithFocus({"--replay", CORPUS + "molden-1.replay"});
    ASSERT_TRUE(eventually([&] {
        return showsNumber(picture(), "Points", zn::Color::YELLOW, place::TOP_RIGHT);
    })) << "no play shown";
    press("Escape");
    EXPECT_EQ(program.exitStatus(std::chrono::seconds(10)), 0);
}

TEST_F(PlayedProgram, ClosingTheWindowEndsTheShowingOfAReplay) {
    startWithFocus({"--replay", CORPUS + "dashel-1.replay"});
    ASSERT_TRUE(eventually([&] {
        return showsNumber(picture(), "Points", zn::Color::YELLOW, place::TOP_RIGHT);
    })) << "no play shown";
    closeTheWindow();
    EXPECT_EQ(program.exitStatus(std::chrono::seconds(10)), 0);
}

TEST_F(PlayedProgram, ADamagedReplayIsNotShown) {
    ASSERT_TRUE(program.start({"--replay", "missing.replay"}));
    EXPECT_EQ(program.exitStatus(), 2);
    EXPECT_EQ(program.errorOutput(), "missing.replay: cannot be read: No such file or directory\n");
}

// The frame whose P starts the game may bring other input first; the replay still holds the whole game.
TEST_F(RecordingProgram, AGameStartedInAFrameThatBroughtOtherInputFirstComesOutTheSameWhenChecked) {
    startAtTheTitlePage();
    press("c");
    ASSERT_TRUE(eventuallyShows(page::SELECT));
    press("1");
    ASSERT_TRUE(eventuallyShows(page::TITLE));
    // Held still, the program takes the pointer's moves over its window and P in one frame when let go.
    program.hold();
    movePointerOnScreen(600, 500);
    movePointerOnScreen(680, 520);
    press("p");
    program.release();
    std::vector<std::string> replays;
    ASSERT_NO_FATAL_FAILURE(finishAndQuit(&replays));
    ReplayFile replay;
    ReplayFault fault;
    ASSERT_EQ(replay.load(replays[0], &fault), 0) << fault.line << ": " << fault.reason;
    const zn::TapeFrame& first = replay.tape.frames().front();
    ASSERT_FALSE(first.events.empty()) << replay.toText();
    EXPECT_EQ(first.events.front().key, zn::Key::P) << replay.toText();
    const ReplayCheck check = checkReplay(replays[0]);
    EXPECT_EQ(check.status, 0) << check.output << check.errors;
}

// Checking and watching a replay keep a log of their own: the last game's log stays as it was.
TEST_F(PlayedProgram, CheckingOrWatchingAReplayLeavesTheLastGamesLogAlone) {
    const std::string lastGame = "Game Manager Started.\nthe last game's log\n";
    { std::ofstream(program.directory() + "/zentho.log") << lastGame; }
    ASSERT_TRUE(program.start({"--verify", CORPUS + "molden-1.replay"}));
    EXPECT_EQ(program.exitStatus(std::chrono::minutes(3)), 0) << program.errorOutput();
    EXPECT_EQ(readFile(program.directory() + "/zentho.log"), lastGame);
    EXPECT_EQ(readFile(program.directory() + "/replay.log").rfind("Game Manager Started.\n", 0), 0u);

    startWithFocus({"--replay", CORPUS + "molden-1.replay"});
    ASSERT_TRUE(eventually([&] {
        return showsNumber(picture(), "Points", zn::Color::YELLOW, place::TOP_RIGHT);
    })) << "no play shown";
    press("Escape");
    EXPECT_EQ(program.exitStatus(), 0);
    EXPECT_EQ(readFile(program.directory() + "/zentho.log"), lastGame);
}

// Without the game's data a replay cannot come out as it was: the program names the missing file, with the
// folder it looked in.
TEST_F(PlayedProgram, AReplayIsNeitherCheckedNorShownWithoutTheGamesData) {
    const std::string folder = std::filesystem::canonical(program.directory()).string();
    program.removeFile("sprites/rock-spr.txt");
    for (const char* option : {"--verify", "--replay"}) {
        ASSERT_TRUE(program.start({option, CORPUS + "molden-1.replay"}));
        EXPECT_EQ(program.exitStatus(), 2) << option;
        // The window that --replay opens may have had its own say first.
        const std::string said = program.errorOutput();
        const std::string line = folder + "/sprites/rock-spr.txt: the game's data cannot be read\n";
        EXPECT_EQ(said.substr(said.size() - std::min(said.size(), line.size())), line) << option;
        EXPECT_EQ(program.output(), "") << option;
    }
    program.removeFile("zn-font.ttf");
    ASSERT_TRUE(program.start({"--replay", CORPUS + "molden-1.replay"}));
    EXPECT_EQ(program.exitStatus(), 2);
    EXPECT_EQ(program.errorOutput(), folder + "/zn-font.ttf: the game's data cannot be read\n");
}

// Started from a folder that holds none of the game's data, a program that is not installed finds none.
TEST(CheckingAReplayElsewhere, NamesTheMissingDataAndEndsWithTwo) {
    StagedProgram elsewhere(std::string(ZENTHO_RUN_DIR) + "/zentho");
    ASSERT_TRUE(elsewhere.start({"--verify", CORPUS + "dashel-1.replay"}));
    EXPECT_EQ(elsewhere.exitStatus(), 2);
    const std::string said = elsewhere.errorOutput();
    EXPECT_NE(said.find("sparkit-spr.txt: the game's data cannot be read\n"), std::string::npos) << said;
    EXPECT_EQ(elsewhere.output(), "");
}

// A watched game was played once already: it enters no best score, and its game-over page announces none.
TEST_F(PlayedProgram, WatchingAReplayLeavesTheBestScoresAlone) {
    BestScores scores;
    scores.enter("Dashel", 5000, "2025-01-01");
    const std::string kept = scores.toText();
    const std::string file = program.directory() + "/best-scores.txt";
    { std::ofstream(file) << kept; }
    const ReplayFile replay = corpusReplay("dashel-3.replay");
    startWithFocus({"--replay", CORPUS + "dashel-3.replay"});
    ASSERT_TRUE(eventuallyShowsWith(page::GAME_OVER, watchersKeysLine(), showingTime(replay)));
    EXPECT_FALSE(
        showsText(picture(), "A new best score for Dashel: place", "#", zn::Color::CYAN, BOTTOM_CENTRE));
    EXPECT_EQ(program.exitStatus(std::chrono::seconds(30)), 0);
    EXPECT_EQ(readFile(file), kept);
}

// A replay whose trailer puts its game's end long after the game played back ends (a file of an older
// version whose game now ends sooner, or a changed one) is watched to its game-over page and for three
// seconds after it, not until the trailer's step.
TEST_F(PlayedProgram, WatchingEndsSoonAfterTheGameOverPageWhateverTheTrailerSays) {
    const ReplayFile recorded = corpusReplay("dashel-3.replay");
    ReplayFile later = recorded;
    later.steps = recorded.steps + 30000;
    const std::string file = program.directory() + "/later.replay";
    { std::ofstream(file) << later.toText(); }
    startWithFocus({"--replay", file});
    EXPECT_TRUE(eventuallyShowsWith(page::GAME_OVER, watchersKeysLine(), showingTime(recorded)));
    EXPECT_EQ(program.exitStatus(std::chrono::seconds(30)), 0)
        << "the program does not end after the game over";
    const std::string log = readFile(program.directory() + "/replay.log");
    EXPECT_EQ(lastStepPlayed(log), recorded.lastStep() + 90)
        << log.substr(log.size() - std::min<std::size_t>(log.size(), 200));
}
