// The recorded games in tests/replays/, each checked by the shipped program's --verify: a change to the
// game's rules that alters how any of them comes out fails here (scripts/record-replays.sh records them
// again). Also what --verify makes of a replay with one event changed and of damaged files.
#include "LogFile.h"
#include "ReplayCheck.h"
#include "ReplayCorpus.h"
#include "StagedProgram.h"
#include "TempWorkDir.h"
#include "replays/ReplayFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs --verify on replay files and compares its exit status, output and error text with what each
// file says of itself. The corpus is listed once to make one test per recording, and again to
// count recordings per creature. The later tests start from a corpus replay, turn it back into
// text, alter that and write it to a temporary folder. Across them, status 0 stands for a matching
// outcome, 1 for a game that was played but came out differently, and 2 for a file that could not
// be read as a replay.
const fs::path CORPUS = fs::path(ZENTHO_SOURCE_DIR) / "tests" / "replays";

std::vector<std::string> corpusNames() {
    return replay_corpus::names();
}

ReplayFile corpusReplay(const std::string& name) {
    ReplayFile replay;
    ReplayFault fault;
    // ASSERT_EQ needs a function that returns void, so a failed load is only noted here and the
    // caller goes on with whatever was read.
    EXPECT_EQ(replay.load((CORPUS / name).string(), &fault), 0)
        << name << ":" << fault.line << ": " << fault.reason;
    return replay;
}

class RecordedGame : public ::testing::TestWithParam<std::string> {};

// The check found the game as the replay's trailer says it came out, and its world as its checkpoints say.
void expectAsRecorded(const ReplayFile& replay, const ReplayCheck& check) {
    EXPECT_EQ(check.status, 0) << check.output << check.errors;
    EXPECT_EQ(check.output,
              "score " + std::to_string(replay.score) + " steps " + std::to_string(replay.steps) + "\n");
    EXPECT_EQ(check.errors, "");
}

#ifdef ZENTHO_ARM64_CHECKER
// What the checker built for arm64 makes of the replay, run under qemu from a run directory of its own.
ReplayCheck checkOnArm64(const std::string& path) {
    return checkReplayWith(ZENTHO_RUN_DIR, ZENTHO_QEMU_ARM64, {ZENTHO_ARM64_CHECKER, "--verify"}, path);
}
#endif

} // namespace

TEST_P(RecordedGame, ComesOutAsItWasRecorded) {
    expectAsRecorded(corpusReplay(GetParam()), checkReplay((CORPUS / GetParam()).string()));
}

#ifdef ZENTHO_ARM64_CHECKER
// On arm64 the game comes out the same, its checkpoints too: a world that departed from them anywhere would
// be named, with status 1.
TEST_P(RecordedGame, ComesOutAsItWasRecordedOnArm64) {
    expectAsRecorded(corpusReplay(GetParam()), checkOnArm64((CORPUS / GetParam()).string()));
}

// A departure is named alike on both processors, down to the bits of the value that departs.
TEST(CheckingAReplay, NamesTheSameDepartureOnArm64AsHere) {
    const TempWorkDir dir;
    const ReplayFile replay = corpusReplay("checkpointed/dashel-1.replay");
    const std::string text = replay.toText();
    const std::regex movedAlong("\nset (\\d+) x f[0-9a-f]{8}");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, movedAlong));
    dir.writeFile("altered.replay", text.substr(0, found.position(0)) + "\nset " + found[1].str() +
                                        " x f41200000" + text.substr(found.position(0) + found.length(0)));
    const ReplayCheck here = checkReplay("altered.replay");
    const ReplayCheck onArm64 = checkOnArm64("altered.replay");
    EXPECT_EQ(here.status, 1) << here.output << here.errors;
    EXPECT_NE(here.output.find("the world departs from the file's"), std::string::npos) << here.output;
    EXPECT_EQ(onArm64.status, here.status) << onArm64.errors;
    EXPECT_EQ(onArm64.output, here.output);
}
#endif

INSTANTIATE_TEST_SUITE_P(Corpus, RecordedGame, ::testing::ValuesIn(corpusNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return std::regex_replace(fs::path(info.param).replace_extension().string(),
                                                       std::regex("[^A-Za-z0-9]"), "_");
                         });

TEST(Corpus, HoldsAtLeastThreeGamesOfEachCreatureWithCheckpointsAndWithout) {
    std::map<std::string, int> games;
    for (const std::string& name : corpusNames()) {
        const ReplayFile replay = corpusReplay(name);
        EXPECT_EQ(replay.checkpoints.empty(), !replay_corpus::isCheckpointed(name)) << name;
        ++games[replay.creature + (replay.checkpoints.empty() ? "" : " checkpointed")];
    }
    for (const char* creature : {"sparkit", "dashel", "molden"}) {
        EXPECT_GE(games[creature], 3) << creature;
        EXPECT_GE(games[creature + std::string(" checkpointed")], 3) << creature;
    }
}

// A game recorded now holds the world's state after every step that is a multiple of 30 from its origin to
// its game over, and a mark of the game-over page itself in the last step.
TEST(Corpus, CheckpointsEverySecondOfPlayAndAtTheGameOver) {
    for (const std::string& name : corpusNames()) {
        const ReplayFile replay = corpusReplay(name);
        if (replay.checkpoints.empty()) {
            continue;
        }
        std::vector<std::string> expected;
        for (int step = replay.originStep; step < replay.lastStep(); ++step) {
            if (step % 30 == 0) {
                expected.push_back("checkpoint " + std::to_string(step));
            }
        }
        expected.push_back("mark " + std::to_string(replay.lastStep()));
        std::vector<std::string> taken;
        for (const zn::Checkpoint& checkpoint : replay.checkpoints.checkpoints()) {
            taken.push_back((checkpoint.marked ? "mark " : "checkpoint ") + std::to_string(checkpoint.step));
        }
        EXPECT_EQ(taken, expected) << name;
    }
}

TEST(CheckingAReplay, TellsAGameWithOneEventChangedFromTheRecordedOne) {
    const TempWorkDir dir;
    const ReplayFile replay = corpusReplay("sparkit-1.replay");
    dir.writeFile("changed.replay", withoutTheStartingPress(replay.toText()));
    const ReplayCheck check = checkReplay("changed.replay");
    EXPECT_EQ(check.status, 1) << check.errors;
    EXPECT_EQ(check.output, "no game starts in step " + std::to_string(replay.startStep) +
                                ", where the file's game starts\n");
}

// The header names the creature, but the title page's choices in the file decide which one plays: a game of
// one creature whose header names another is no game of that other creature.
TEST(CheckingAReplay, TellsAGameOfAnotherCreatureThanItsHeaderNames) {
    const TempWorkDir dir;
    const ReplayFile replay = corpusReplay("sparkit-1.replay");
    const struct {
        const char* creature;
        int score;
        std::string line;
    } cases[] = {
        {"dashel", replay.score, "score 37 steps 604: the game is sparkit's, not the file's dashel\n"},
        {"molden", replay.score + 1,
         "score 37 steps 604: the score differs from the file's 38; the game is sparkit's, not the file's "
         "molden\n"},
    };
    for (const auto& c : cases) {
        ReplayFile forged = replay;
        forged.creature = c.creature;
        forged.score = c.score;
        dir.writeFile("forged.replay", forged.toText());
        const ReplayCheck check = checkReplay("forged.replay");
        EXPECT_EQ(check.status, 1) << c.creature << ": " << check.errors;
        EXPECT_EQ(check.output, c.line);
    }
}

TEST(CheckingAReplay, NamesTheFileAndTheLineOfADamagedOne) {
    const TempWorkDir dir;
    const std::string text = corpusReplay("dashel-1.replay").toText();
    struct Case {
        std::string name;
        std::string contents;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"cut.replay", text.substr(0, text.size() / 2), ":\\d+: .+"},
        {"newer.replay", "zentho-replay 3\n" + text.substr(text.find('\n') + 1),
         ":1: format version 3 is newer than this program reads \\(2\\)"},
        {"random.replay", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), ":1: not a replay.+"},
        {"huge.replay",
         std::regex_replace(text, std::regex("\nsteps \\d+\n"), "\nsteps 99999999999999999999\n"),
         ":\\d+: the score is not followed by .+"},
    };
    for (const Case& c : cases) {
        dir.writeFile(c.name, c.contents);
        const ReplayCheck check = checkReplay(c.name);
        EXPECT_EQ(check.status, 2) << c.name;
        EXPECT_EQ(check.output, "") << c.name;
        EXPECT_TRUE(std::regex_match(check.errors, std::regex(".*/" + c.name + c.error + "\n")))
            << c.name << ": " << check.errors;
    }
    const ReplayCheck missing = checkReplay("missing.replay");
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(std::regex_match(missing.errors, std::regex(".*/missing.replay: cannot be read: .+\n")))
        << missing.errors;
}

// Files that the reader takes but that are built to be as slow to check as it allows are checked to their
// end: each plays its game out, or its hour of steps, or up to where it leaves what a recording can hold, and
// tells its outcome.
TEST(CheckingAReplay, PlaysFilesBuiltToBeSlowToTheirEnd) {
    const TempWorkDir dir;
    const std::string script = std::string(ZENTHO_SOURCE_DIR) + "/scripts/slow-replays.sh";
    ASSERT_EQ(std::system((script + " " + dir.path()).c_str()), 0);
    const struct {
        const char* name;
        int status;
        const char* line;
    } files[] = {
        {"many-presses.replay", 1, "(score \\d+ steps \\d+|no game over within).+\n"},
        {"many-frames.replay", 1, "(score \\d+ steps \\d+|no game over within).+\n"},
        {"longest-game.replay", 1, "(score \\d+ steps \\d+|no game over within).+\n"},
        {"late-start.replay", 1,
         "game over in step \\d+ and no game after it, before step 107999, where the file's game starts\n"},
        {"earlier-games.replay", 0, "score 0 steps 2\n"},
    };
    for (const auto& file : files) {
        const ReplayCheck check = checkReplay(dir.path() + "/" + file.name);
        EXPECT_EQ(check.status, file.status) << file.name << ": " << check.errors;
        EXPECT_TRUE(std::regex_match(check.output, std::regex(file.line)))
            << file.name << ": " << check.output;
    }
}

// An answer that cannot be written is no answer: the program says so on standard error and ends with 2, never
// with the status of an answer given.
TEST(AnswerThatCannotBeWritten, IsToldOnStandardErrorAndEndsWithTwo) {
    const std::string replay = (CORPUS / "dashel-1.replay").string();
    const std::string lost = "zentho: the answer cannot be written to standard output\n";
    const struct {
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {{"--help"}, lost},
        {{"--version"}, lost},
        {{"--verify", replay},
         "zentho: the outcome of " + replay + " cannot be written: No space left on device\n"},
    };
    for (const auto& c : cases) {
        StagedProgram program;
        program.sendOutputTo("/dev/full");
        ASSERT_TRUE(program.start(c.arguments));
        EXPECT_EQ(program.exitStatus(std::chrono::minutes(1)), 2) << c.arguments[0];
        EXPECT_EQ(program.errorOutput(), c.said) << c.arguments[0];
    }
}
