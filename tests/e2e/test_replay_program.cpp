// Replays in the shipped program, used as a player uses it: a game played with real keys is written as a
// replay, --verify reproduces its outcome and tells a changed one, and --replay shows it in the window.
#include "Eventually.h"
#include "LogFile.h"
#include "PlayedProgram.h"
#include "ReplayCheck.h"
#include "XInput.h"
#include "replays/ReplayFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The replays in the program's run directory.
std::vector<std::string> replaysIn(const std::string& directory) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator entry(fs::path(directory) / "replays", error), end; !error && entry != end;
         entry.increment(error)) {
        paths.push_back(entry->path().string());
    }
    return paths;
}

// How long the program takes to show a replay: its game at 30 steps a second, with room for a slow machine.
std::chrono::milliseconds showingTime(const ReplayFile& replay) {
    return std::chrono::milliseconds(33 * (replay.lastStep() - replay.originStep)) * 3 +
           std::chrono::seconds(30);
}

const std::string CORPUS = std::string(ZENTHO_SOURCE_DIR) + "/tests/replays/";

} // namespace

TEST_F(PlayedProgram, AGamePlayedIsWrittenAsAReplayThatComesOutTheSameWhenCheckedAndShown) {
    startAtTheTitlePage();
    startPlaying("1");
    press("e");
    pressKey("d");
    press("q");
    releaseKey("d");
    ASSERT_TRUE(eventuallyShows(page::GAME_OVER, std::chrono::minutes(4)));
    std::vector<std::string> replays;
    ASSERT_TRUE(eventually([&] { return !(replays = replaysIn(program.directory())).empty(); }));
    ASSERT_EQ(replays.size(), 1u);
    press("p");
    ASSERT_TRUE(eventuallyShows(page::TITLE));
    press("q");
    ASSERT_EQ(program.exitStatus(), 0);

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
    EXPECT_TRUE(eventuallyShows(page::GAME_OVER, showingTime(replay)));
    EXPECT_TRUE(
        showsText(picture(), "Points", std::to_string(replay.score), zn::Color::YELLOW, place::TOP_CENTRE));
    EXPECT_EQ(program.exitStatus(std::chrono::seconds(30)), 0) << "the program does not end after the replay";
    EXPECT_EQ(replaysIn(program.directory()).size(), 1u) << "watching a replay recorded it again";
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
