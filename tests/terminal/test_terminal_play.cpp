// The game played in real terminals under Xvfb, as a player plays it: kitty, with the keyboard protocol,
// and xterm, without it. Keys go to the terminal's window through the X server; what the terminal shows is
// read back as text.
#include "Eventually.h"
#include "KittyTerminal.h"
#include "ReplayCheck.h"
#include "TempWorkDir.h"
#include "XInput.h"
#include "XtermTerminal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the game's pages and displays show, as text.
const char* const TITLE_PAGE = "Choose your creature";
const char* const PLAY = "Health 17";
const char* const PAUSED = "PAUSED  -  Esc resumes, Q gives up the game";
const char* const GAME_OVER = "Your creature has fallen";

// The rows of the arena between the displays at the top and the bottom.
const int FIRST_ARENA_ROW = 2;
const int LAST_ARENA_ROW = 21;

std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows;
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        rows.push_back(line);
    }
    return rows;
}

// How many columns the obstacles' blocks ("[]", the only brackets in the arena) moved from one screen to
// the next: the shift that best lines up their left brackets, each one that lands on a bracket counting for
// it and each that lands on anything else on screen against it (so that a block's repeating pattern, or a
// block half off the screen, does not line up one or two brackets short); 0 when nothing lines up.
int sceneryShift(const std::string& before, const std::string& after) {
    const std::vector<std::string> was = rowsOf(before);
    const std::vector<std::string> now = rowsOf(after);
    int best = 0;
    int bestScore = 0;
    int bestMatches = 0;
    for (int shift = -40; shift <= 40; ++shift) {
        int score = 0;
        int matches = 0;
        for (int row = FIRST_ARENA_ROW; row <= LAST_ARENA_ROW && row < static_cast<int>(was.size()) &&
                                        row < static_cast<int>(now.size());
             ++row) {
            for (int column = 0; column < static_cast<int>(was[row].size()); ++column) {
                const int moved = column + shift;
                if (was[row][column] != '[' || moved < 0 || moved >= static_cast<int>(now[row].size())) {
                    continue;
                }
                const bool match = now[row][moved] == '[';
                score += match ? 1 : -1;
                matches += match ? 1 : 0;
            }
        }
        if (score > bestScore || (score == bestScore && std::abs(shift) < std::abs(best))) {
            best = shift;
            bestScore = score;
            bestMatches = matches;
        }
    }
    return bestMatches >= 3 ? best : 0;
}

template <class Terminal> class TerminalPlay : public testing::Test {
protected:
    void SetUp() override {
        for (const char* entry : {"sprites", "sounds", "zn-font.ttf"}) {
            fs::create_symlink(fs::path(ZENTHO_RUN_DIR) / entry, fs::path(m_dir.path()) / entry);
        }
        ASSERT_TRUE(m_terminal.start(m_dir.path(), {ZENTHO_PROGRAM, "--terminal"}));
        ASSERT_TRUE(m_terminal.eventuallyShows(TITLE_PAGE)) << m_terminal.text();
        ASSERT_TRUE(eventually([&]() { return focusWindowTitled(m_terminal.title()); }));
    }

    void press(const std::string& keysym) {
        pressKey(keysym);
        releaseKey(keysym);
    }

    // Lets the game run a moment, then stops it and reads the screen: readings a frame or two apart share
    // most of their obstacles however slowly the screen is read, and the creature goes 30 cells a second.
    // The wait only paces the readings; what counts is read while the game stands still.
    std::string nextReading() {
        m_terminal.releaseProgram();
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        EXPECT_TRUE(m_terminal.holdProgram());
        return m_terminal.text();
    }

    // Stops the game and reads the screen as it stands.
    std::string heldReading() {
        EXPECT_TRUE(m_terminal.holdProgram());
        return m_terminal.text();
    }

    // Whether the obstacles move `columns` (negative: to the left) on screen within a minute from the
    // reading `last`, taken with the game held, added up from one reading to the next. A stunned creature
    // stands still for a second. The game goes on as before afterwards.
    ::testing::AssertionResult sceneryMovesFrom(std::string last, int columns) {
        int moved = 0;
        std::string shifts;
        const bool enough = eventually(
            [&]() {
                const std::string now = nextReading();
                const int shift = sceneryShift(last, now);
                moved += shift;
                if (shift != 0) {
                    shifts += " " + std::to_string(shift);
                }
                last = now;
                return columns < 0 ? moved <= columns : moved >= columns;
            },
            std::chrono::minutes(1));
        m_terminal.releaseProgram();
        if (!enough) {
            return ::testing::AssertionFailure() << "the obstacles moved " << moved << " columns (" << shifts
                                                 << " ), not " << columns << "; now:\n"
                                                 << last;
        }
        return ::testing::AssertionSuccess();
    }

    // Presses the key (and holds it, unless `letGo`) with the game held, then lets the game go on until the
    // obstacles moved `columns` on screen; whether they did. A held key is let go afterwards.
    ::testing::AssertionResult keyMovesTheScenery(const std::string& keysym, int columns, bool letGo) {
        const std::string before = heldReading();
        pressKey(keysym);
        if (letGo) {
            releaseKey(keysym);
        }
        ::testing::AssertionResult moved = sceneryMovesFrom(before, columns);
        if (!letGo) {
            releaseKey(keysym);
        }
        return moved;
    }

    ::testing::AssertionResult holdUntilTheSceneryMoves(const std::string& keysym, int columns) {
        return keyMovesTheScenery(keysym, columns, false);
    }

    // Waits for the obstacles to stand still for five readings in a row: a creature let go coasts for four
    // steps.
    void untilTheSceneryRests() {
        std::string last = nextReading();
        int still = 0;
        EXPECT_TRUE(eventually(
            [&]() {
                const std::string now = nextReading();
                still = sceneryShift(last, now) == 0 ? still + 1 : 0;
                last = now;
                return still >= 5;
            },
            std::chrono::minutes(1)));
        m_terminal.releaseProgram();
    }

    // Walks left, then right: the arena moves the other way on screen. Left first, since a block of the arena
    // stands a few cells to the right of where the creature starts.
    void walkLeftAndBack() {
        EXPECT_TRUE(holdUntilTheSceneryMoves("Left", 3)) << "walking left";
        EXPECT_TRUE(holdUntilTheSceneryMoves("Right", -3)) << "walking right";
    }

    // Esc pauses play: the score, which grows every second, stands still for two; Esc again resumes it.
    void pauseAndResume() {
        press("Escape");
        ASSERT_TRUE(m_terminal.eventuallyShows(PAUSED)) << m_terminal.text();
        const std::string score = scoreShown();
        EXPECT_FALSE(eventually([&]() { return scoreShown() != score; }, std::chrono::seconds(2)))
            << "the score went on";
        press("Escape");
        EXPECT_TRUE(m_terminal.eventuallyHides(PAUSED)) << m_terminal.text();
    }

    // Taking the keyboard from the terminal pauses play, as it does for the window; Esc resumes it.
    void losingTheFocusPauses() {
        takeFocusAway();
        ASSERT_TRUE(m_terminal.eventuallyShows(PAUSED)) << m_terminal.text();
        ASSERT_TRUE(eventually([&]() { return focusWindowTitled(m_terminal.title()); }));
        press("Escape");
        EXPECT_TRUE(m_terminal.eventuallyHides(PAUSED)) << m_terminal.text();
    }

    // The score's display, as the top of the screen shows it ("Points 12").
    std::string scoreShown() {
        const std::string text = m_terminal.text();
        const std::size_t at = text.find("Points ");
        return at == std::string::npos ? "" : text.substr(at, text.find(' ', at + 7) - at);
    }

    // Plays on to the game-over page, back to the title page, quits, and checks the replay kept of the game.
    void playToTheEndAndVerify() {
        ASSERT_TRUE(m_terminal.eventuallyShows(GAME_OVER, std::chrono::minutes(5))) << m_terminal.text();
        press("p");
        ASSERT_TRUE(m_terminal.eventuallyShows(TITLE_PAGE)) << m_terminal.text();
        press("q");
        ASSERT_TRUE(m_terminal.ended());
        const std::vector<std::string> replays = replaysWrittenIn(m_dir.path());
        ASSERT_EQ(replays.size(), 1u);
        const ReplayCheck check = checkReplay(replays[0]);
        EXPECT_EQ(check.status, 0) << check.output << check.errors;
        EXPECT_NE(check.output.find("score"), std::string::npos) << check.output;
    }

    TempWorkDir m_dir;
    Terminal m_terminal;
};

using KittyPlay = TerminalPlay<KittyTerminal>;
using XtermPlay = TerminalPlay<XtermTerminal>;

} // namespace

TEST_F(KittyPlay, SparkitWalksDodgesPausesAndPlaysToAGameOverThatVerifies) {
    press("c");
    press("1");
    press("p");
    ASSERT_TRUE(m_terminal.eventuallyShows(PLAY)) << m_terminal.text();
    // Shift alone dodges the way the creature faces: left, after a walk left. A dodge carries the creature
    // some 19 cells, a walk's coast less than 3. It comes first, before the enemies are near: one that
    // snares or stuns the creature stops it.
    EXPECT_TRUE(holdUntilTheSceneryMoves("Left", 3)) << "walking left";
    untilTheSceneryRests();
    EXPECT_TRUE(keyMovesTheScenery("Shift_L", 8, true)) << "the dodge did not move the view";
    EXPECT_TRUE(holdUntilTheSceneryMoves("Right", -3)) << "walking right";
    pauseAndResume();
    losingTheFocusPauses();
    playToTheEndAndVerify();
}

TEST_F(XtermPlay, SparkitWalksPausesAndPlaysToAGameOverThatVerifies) {
    press("c");
    press("1");
    press("p");
    ASSERT_TRUE(m_terminal.eventuallyShows(PLAY)) << m_terminal.text();
    // The key's auto-repeat keeps the walk going.
    walkLeftAndBack();
    pauseAndResume();
    losingTheFocusPauses();
    playToTheEndAndVerify();
}
