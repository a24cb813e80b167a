// The course of a replay's playback: what a recording can hold before and in its game, and where playback
// ends once the game played back leaves it.
#include "replays/PlaybackCourse.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using Outcome = PlaybackCourse::Outcome;

// The file's game starts at step 1000 and ends by step 1099; an attack flies 120 steps after its game.
const int START = 1000;
const int LAST = 1099;
const int FLIGHT = 120;

// A start (score < 0) or a game over with its score, in a step.
struct Notice {
    int step;
    int score;
};
const int STARTS = -1;

struct Case {
    const char* name;
    std::vector<Notice> notices;
    Outcome outcome;
    // The step after which playback ends, with no steps after the outcome.
    int endStep;
    int finalScore;
    int stepsPlayed;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

PlaybackCourse followed(const std::vector<Notice>& notices, int stepsAfterOutcome) {
    PlaybackCourse course(START, LAST, FLIGHT, stepsAfterOutcome);
    for (const Notice& notice : notices) {
        if (notice.score == STARTS) {
            course.gameStarted(notice.step);
        } else {
            course.gameOver(notice.step, notice.score);
        }
    }
    course.finish();
    return course;
}

class CourseOfPlayback : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(CourseOfPlayback, EndsWhereTheGameLeavesWhatARecordingHolds) {
    const Case& c = GetParam();
    const PlaybackCourse course = followed(c.notices, 0);
    EXPECT_EQ(course.outcome(), c.outcome);
    EXPECT_EQ(course.endStep(), c.endStep);
    if (c.outcome == Outcome::GAME_OVER) {
        EXPECT_EQ(course.finalScore(), c.finalScore);
        EXPECT_EQ(course.stepsPlayed(), c.stepsPlayed);
    }
    // Watching goes on for a while after the outcome, wherever it came.
    EXPECT_EQ(followed(c.notices, 90).endStep(), c.endStep + 90);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CourseOfPlayback,
    ::testing::Values(
        Case{"the file's game ends in time", {{START, STARTS}, {1050, 7}}, Outcome::GAME_OVER, 1050, 7, 51},
        Case{"the file's game ends at its last step",
             {{START, STARTS}, {LAST, 9}},
             Outcome::GAME_OVER,
             LAST,
             9,
             100},
        Case{"the file's game ends in its first step",
             {{START, STARTS}, {START, 0}},
             Outcome::GAME_OVER,
             START,
             0,
             1},
        Case{"the file's game goes on past its last step",
             {{START, STARTS}},
             Outcome::NO_GAME_OVER,
             LAST,
             0,
             0},
        Case{"a game over after the last step comes too late",
             {{START, STARTS}, {LAST + 1, 5}},
             Outcome::NO_GAME_OVER,
             LAST,
             0,
             0},
        Case{"no game starts", {}, Outcome::NO_START, START, 0, 0},
        Case{"a game starts after the start step", {{START + 1, STARTS}}, Outcome::NO_START, START, 0, 0},
        Case{"an earlier game still plays at the start step", {{0, STARTS}}, Outcome::NO_START, START, 0, 0},
        Case{"games before the file's follow one another while an attack flies",
             {{0, STARTS}, {10, 3}, {130, STARTS}, {900, 4}, {START, STARTS}, {1040, 6}},
             Outcome::GAME_OVER,
             1040,
             6,
             41},
        Case{"an earlier game over late enough is followed by the start step's game",
             {{0, STARTS}, {950, 3}, {START, STARTS}, {1010, 6}},
             Outcome::GAME_OVER,
             1010,
             6,
             11},
        Case{"an earlier game's game-over page stands past any flight",
             {{0, STARTS}, {10, 3}},
             Outcome::NO_NEXT_GAME,
             10 + FLIGHT,
             0,
             0},
        Case{"a game after the flight comes too late",
             {{0, STARTS}, {10, 3}, {10 + FLIGHT + 1, STARTS}},
             Outcome::NO_NEXT_GAME,
             10 + FLIGHT,
             0,
             0},
        Case{"an earlier game over near the start awaits the start step",
             {{0, STARTS}, {950, 3}},
             Outcome::NO_START,
             START,
             0,
             0}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// Playback ends at first where the file's game must start, then where it must end by, then at its game over.
TEST(CourseOfPlayback, MovesItsEndAsTheGamesComeAndGo) {
    PlaybackCourse course(START, LAST, FLIGHT, 0);
    EXPECT_EQ(course.endStep(), START);
    course.gameStarted(0);
    EXPECT_EQ(course.endStep(), START);
    course.gameOver(10, 1);
    EXPECT_EQ(course.endStep(), 10 + FLIGHT);
    course.gameStarted(100);
    EXPECT_EQ(course.endStep(), START);
    course.gameOver(500, 1);
    EXPECT_EQ(course.endStep(), 500 + FLIGHT);
    course.gameStarted(600);
    course.gameOver(START - 5, 1);
    EXPECT_EQ(course.endStep(), START);
    course.gameStarted(START);
    EXPECT_EQ(course.endStep(), LAST);
    EXPECT_EQ(course.outcome(), Outcome::UNDECIDED);
    course.gameOver(1020, 8);
    EXPECT_EQ(course.endStep(), 1020);
    EXPECT_EQ(course.outcome(), Outcome::GAME_OVER);
}
