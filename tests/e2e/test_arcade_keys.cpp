// The keys every arcade player expects, used on the shipped program with real key presses: Esc pauses and
// resumes under a notice that hides nothing of the play, Q while paused gives the game up, F11 and Alt+Enter
// fill the screen and give the window back, M mutes with a mark, the best scores outlive the program, and R
// plays the same creature again.
#include "Eventually.h"
#include "LogFile.h"
#include "PlayedProgram.h"
#include "ReplayCheck.h"
#include "XInput.h"
#include "XScreen.h"
#include "kept/BestScores.h"
#include "pages/BestScoresPage.h"
#include "replays/ReplayFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

using zn::Color;

const zn::Vector BOTTOM_CENTRE(40.0f, 23.0f);
// The mute mark's place: the right part of the screen's first row.
const sf::IntRect MARK_AREA = cellsArea(62.0f, 72.0f, 0, 0);

bool samePicture(const sf::Image& a, const sf::Image& b) {
    const std::size_t bytes = static_cast<std::size_t>(a.getSize().x) * a.getSize().y * 4;
    return a.getSize() == b.getSize() && a.getSize().x > 0 &&
           std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

// Pixels of the picture, in rows from `top` to just before `bottom`, that are not black.
int litRows(const sf::Image& picture, unsigned int top, unsigned int bottom) {
    int lit = 0;
    for (unsigned int y = top; y < bottom; ++y) {
        for (unsigned int x = 0; x < picture.getSize().x; ++x) {
            const sf::Color c = picture.getPixel(x, y);
            lit += c.r + c.g + c.b > 0 ? 1 : 0;
        }
    }
    return lit;
}

class ArcadeKeys : public PlayedProgram {
protected:
    // The notice of a paused game, in white in the middle of the screen's first row.
    static bool showsPauseNotice(const sf::Image& picture) {
        return differingCells(picture, cellsOfText("PAUSED  -  Esc resumes, Q gives up the game",
                                                   Color::WHITE, zn::Vector(40.0f, 0.0f)))
            .empty();
    }

    // From the title page: starts play with the creature of the choice key, and pauses it with Esc.
    void startAndPause(const std::string& choice) {
        startAtTheTitlePage();
        startPlaying(choice);
        press("Escape");
        ASSERT_TRUE(eventually([&] { return showsPauseNotice(picture()); })) << "no pause notice";
    }

    // Whether the window shows, within the bound, exactly the best-scores page of these scores.
    ::testing::AssertionResult eventuallyShowsBestScores(const BestScores& scores) const {
        std::vector<ExpectedCell> cells;
        const std::vector<std::string> rows = BestScoresPage::layOut(scores);
        for (int row = 0; row < 24; ++row) {
            for (int column = 0; column < 80; ++column) {
                cells.push_back({static_cast<float>(column), row, rows[row][column],
                                 BestScoresPage::colourAt(column, row)});
            }
        }
        std::size_t differing = 0;
        if (eventually([&] { return (differing = differingCells(picture(), cells).size()) == 0; })) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the best-scores page differs in " << differing << " cells";
    }

    static BestScores keptScores() {
        BestScores scores;
        std::string problem;
        EXPECT_TRUE(scores.fromText(readFile("best-scores.txt"), &problem)) << problem;
        return scores;
    }
};

TEST_F(ArcadeKeys, EscFreezesTheWholeScreenAndEscAgainPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(startAndPause("1"));
    const sf::Image paused = picture();
    EXPECT_FALSE(eventually([&] { return !samePicture(paused, picture()); }, std::chrono::seconds(3)))
        << "something moved or counted while paused";

    press("Escape");
    EXPECT_TRUE(eventually([&] {
        const sf::Image now = picture();
        return !showsPauseNotice(now) && !sameShapeIn(paused, now, area::TOP_RIGHT, Color::YELLOW);
    })) << "the notice stays, or the score no longer counts";
    closeTheWindow();
    EXPECT_EQ(program.exitStatus(), 0);
}

// Nothing of the play hides under the pause notice: the creature stands whole in the middle, the head-up
// displays in their places, and nothing of the notice's white is below the first row.
TEST_F(ArcadeKeys, ThePauseNoticeHidesNothingOfThePlay) {
    ASSERT_NO_FATAL_FAILURE(startAndPause("1"));
    const sf::Image paused = picture();
    EXPECT_TRUE(eventuallyShows("sparkit-spr.txt")) << "the creature is not whole";
    EXPECT_TRUE(showsText(paused, "Health", "17", Color::RED, place::TOP_LEFT));
    EXPECT_TRUE(showsNumber(paused, "Points", Color::YELLOW, place::TOP_RIGHT));
    EXPECT_TRUE(showsText(paused, "Arcbolt", "0", Color::GREEN, place::BOTTOM_LEFT));
    EXPECT_TRUE(showsText(paused, "Pulse Ring", "0", Color::GREEN, place::BOTTOM_RIGHT));
    EXPECT_EQ(pixelsOf(paused, cellsArea(0.0f, 80.0f, 1, 23), Color::WHITE), 0);
    closeTheWindow();
    EXPECT_EQ(program.exitStatus(), 0);
}

// Q while paused gives the game up: its game-over page with the score so far, which is kept among the best
// scores, and its replay, which comes out the same when checked.
TEST_F(ArcadeKeys, QWhilePausedGivesTheGameUpAndItsReplayComesOutTheSame) {
    ASSERT_NO_FATAL_FAILURE(startAndPause("2"));
    press("q");
    ASSERT_TRUE(eventuallyShows(page::GAME_OVER));

    ASSERT_TRUE(eventually([] { return readFile("best-scores.txt").find("Dashel ") != std::string::npos; }));
    const BestScores kept = keptScores();
    ASSERT_EQ(kept.table("Dashel").size(), 1u) << readFile("best-scores.txt");
    const int score = kept.table("Dashel").front().score;
    EXPECT_TRUE(eventually([&] {
        return showsText(picture(), "Points", std::to_string(score), Color::YELLOW, place::TOP_CENTRE);
    })) << "the final score "
        << score << " is not on the page";

    std::vector<std::string> replays;
    ASSERT_TRUE(eventually([&] { return !(replays = replaysWrittenIn(program.directory())).empty(); }));
    ASSERT_EQ(replays.size(), 1u);
    ReplayFile replay;
    ReplayFault fault;
    ASSERT_EQ(replay.load(replays[0], &fault), 0) << fault.line << ": " << fault.reason;
    EXPECT_EQ(replay.score, score);
    // The game's last frame reads the giving-up; it may read a new second as well.
    ASSERT_FALSE(replay.tape.frames().empty());
    const zn::TapeFrame& last = replay.tape.frames().back();
    EXPECT_EQ(last.step, replay.lastStep()) << replay.toText();
    EXPECT_TRUE(std::any_of(last.values.begin(), last.values.end(), [&](const zn::TapeValue& value) {
        return replay.tape.valueName(value) == "give_up" && value.value == 1;
    })) << replay.toText();
    const ReplayCheck check = checkReplay(replays[0]);
    EXPECT_EQ(check.status, 0) << check.output << check.errors;
    EXPECT_EQ(check.output,
              "score " + std::to_string(score) + " steps " + std::to_string(replay.steps) + "\n");

    press("p");
    EXPECT_TRUE(eventuallyShows(page::TITLE));
    press("q");
    EXPECT_EQ(program.exitStatus(), 0);
    EXPECT_TRUE(holdsNoFailure(readLogFile()));
}

TEST_F(ArcadeKeys, FullScreenFillsTheScreenBetweenBarsAndTheWindowComesBack) {
    startAtTheTitlePage();
    for (const char* how : {"F11", "Alt+Enter"}) {
        SCOPED_TRACE(how);
        const auto toggle = [&] {
            if (std::string(how) == "F11") {
                press("F11");
            } else {
                pressKey("Alt_L");
                press("Return");
                releaseKey("Alt_L");
            }
        };
        toggle();
        ASSERT_TRUE(eventually([&] { return picture().getSize() == sf::Vector2u(1280, 1024); }));
        // The 1024 x 768 picture, 1.25 times as large, stands 32 pixels down, between black bars.
        sf::Image full;
        EXPECT_TRUE(eventually([&] {
            full = picture();
            return litRows(full, 32, 992) > 0 && pixelsOf(full, {0, 32, 16, 40}, Color::YELLOW) > 0 &&
                   pixelsOf(full, {1264, 952, 16, 40}, Color::YELLOW) > 0;
        })) << "the title page's corners are not at the corners of the scaled picture";
        EXPECT_EQ(litRows(full, 0, 32), 0) << "the top bar";
        EXPECT_EQ(litRows(full, 992, 1024), 0) << "the bottom bar";

        toggle();
        ASSERT_TRUE(eventually([&] { return picture().getSize() == sf::Vector2u(1024, 768); }));
        EXPECT_TRUE(eventuallyShows(page::TITLE));
    }
    press("i");
    EXPECT_TRUE(eventuallyShows(page::INSTRUCTIONS)) << "keys still reach the window";
    press("b");
    press("q");
    EXPECT_EQ(program.exitStatus(), 0);
}

TEST_F(ArcadeKeys, AWindowResizedByForceShowsTheWholePictureScaledBetweenBars) {
    startAtTheTitlePage();
    // The game's window has no resize handle, but a window manager may resize any window. At 1280 x 1000 the
    // 1024 x 768 picture, 1.25 times as large, stands 20 pixels down, between black bars: never stretched,
    // never cut.
    ASSERT_TRUE(placeWindowTitled("Zentho", 0, 0, 1280, 1000));
    sf::Image resized;
    EXPECT_TRUE(eventually([&] {
        resized = picture();
        return resized.getSize() == sf::Vector2u(1280, 1000) &&
               pixelsOf(resized, {0, 20, 16, 40}, Color::YELLOW) > 0 &&
               pixelsOf(resized, {1264, 940, 16, 40}, Color::YELLOW) > 0;
    })) << "the title page's corners are not at the corners of the scaled picture";
    EXPECT_EQ(litRows(resized, 0, 20), 0) << "the top bar";
    EXPECT_EQ(litRows(resized, 980, 1000), 0) << "the bottom bar";
    press("i");
    EXPECT_TRUE(eventually([&] { return !samePicture(picture(), resized); }))
        << "keys still reach the window";
    press("b");
    press("q");
    EXPECT_EQ(program.exitStatus(), 0);
}

TEST_F(ArcadeKeys, TheWindowHasAResizeHandleOnlyWhenAskedFor) {
    for (const bool resizable : {false, true}) {
        startWithFocus(resizable ? std::vector<std::string>{"--resizable"} : std::vector<std::string>{});
        EXPECT_TRUE(eventuallyShows(page::TITLE));
        bool fixed = !resizable;
        ASSERT_TRUE(windowTitledAsksForAFixedSize("Zentho", fixed));
        EXPECT_EQ(fixed, !resizable) << (resizable ? "--resizable" : "no option");
        if (resizable) {
            // Maximised or dragged bigger, it keeps the picture whole and in shape between black bars.
            ASSERT_TRUE(placeWindowTitled("Zentho", 0, 0, 1200, 600));
            EXPECT_TRUE(eventually([&] {
                const sf::Image resized = picture();
                return resized.getSize() == sf::Vector2u(1200, 600) &&
                       pixelsOf(resized, {200, 0, 16, 40}, Color::YELLOW) > 0 &&
                       pixelsOf(resized, {0, 0, 198, 600}, Color::YELLOW) == 0;
            })) << "the title page is not at the middle of the window, 800 x 600";
        }
        press("q");
        EXPECT_EQ(program.exitStatus(), 0);
    }
}

TEST_F(ArcadeKeys, MShowsTheMarkAndTheNextRunStartsMuted) {
    startAtTheTitlePage();
    EXPECT_EQ(pixelsOf(picture(), MARK_AREA, Color::WHITE), 0);
    press("m");
    EXPECT_TRUE(eventually([&] { return pixelsOf(picture(), MARK_AREA, Color::WHITE) > 0; })) << "no mark";
    EXPECT_EQ(readFile("sound.txt"), "zentho sound 1\nmuted\n");
    press("q");
    ASSERT_EQ(program.exitStatus(), 0);

    startWithFocus();
    EXPECT_TRUE(eventually([&] { return pixelsOf(picture(), MARK_AREA, Color::WHITE) > 0; }))
        << "the next run forgot the choice";
    press("m");
    EXPECT_TRUE(eventuallyShows(page::TITLE)) << "the mark is gone";
    EXPECT_EQ(readFile("sound.txt"), "zentho sound 1\nheard\n");
    press("q");
    EXPECT_EQ(program.exitStatus(), 0);
    EXPECT_TRUE(holdsNoFailure(readLogFile()));
}

TEST_F(ArcadeKeys, AWholeGameIsKeptAmongTheBestScoresAndRPlaysTheSameCreatureAgain) {
    startAtTheTitlePage();
    startPlaying("3");
    ASSERT_TRUE(eventuallyShows(page::GAME_OVER, std::chrono::minutes(4)));

    // The final score on the page is the one the file keeps for Molden, dated today.
    ASSERT_TRUE(eventually([] { return readFile("best-scores.txt").find("Molden ") != std::string::npos; }));
    const BestScores kept = keptScores();
    ASSERT_EQ(kept.table("Molden").size(), 1u) << readFile("best-scores.txt");
    const BestScore entry = kept.table("Molden").front();
    const std::time_t now = std::time(nullptr);
    EXPECT_TRUE(entry.date == dateOf(now) || entry.date == dateOf(now - 600)) << entry.date;
    EXPECT_TRUE(eventually([&] {
        const sf::Image over = picture();
        return showsText(over, "Points", std::to_string(entry.score), Color::YELLOW, place::TOP_CENTRE) &&
               showsText(over, "A new best score for Molden: place", "1", Color::CYAN, BOTTOM_CENTRE);
    })) << "the final score "
        << entry.score << " or its place are not on the page";

    press("r");
    EXPECT_TRUE(eventually([&] {
        const sf::Image play = picture();
        return showsText(play, "Health", "10", Color::RED, place::TOP_LEFT) &&
               showsText(play, "Burrow", "0", Color::GREEN, place::BOTTOM_LEFT);
    })) << "R did not start Molden again";
    closeTheWindow();
    ASSERT_EQ(program.exitStatus(), 0);

    startWithFocus();
    ASSERT_TRUE(eventuallyShows(page::TITLE));
    press("h");
    EXPECT_TRUE(eventuallyShowsBestScores(kept));
    press("b");
    EXPECT_TRUE(eventuallyShows(page::TITLE));
    press("q");
    EXPECT_EQ(program.exitStatus(), 0);
    EXPECT_TRUE(holdsNoFailure(readLogFile()));
}

} // namespace

// Someone watching a replay hears it as the kept setting says, and M, F11 and Alt+Enter work for them as on
// every page, without changing the game shown.
TEST_F(ArcadeKeys, WatchingAReplayKeepsTheSoundSettingAndTheKeysOfEveryPage) {
    { std::ofstream("sound.txt") << "zentho sound 1\nmuted\n"; }
    const std::string replay = std::string(ZENTHO_SOURCE_DIR) + "/tests/replays/sparkit-1.replay";
    startWithFocus({"--replay", replay});
    EXPECT_TRUE(eventually([&] { return pixelsOf(picture(), MARK_AREA, Color::WHITE) > 0; }))
        << "the kept setting is not applied";
    press("m");
    EXPECT_TRUE(eventually([&] { return pixelsOf(picture(), MARK_AREA, Color::WHITE) == 0; })) << "M";
    EXPECT_EQ(readFile("sound.txt"), "zentho sound 1\nheard\n");
    press("F11");
    EXPECT_TRUE(eventually([&] { return picture().getSize() == sf::Vector2u(1280, 1024); })) << "F11";
    pressKey("Alt_L");
    press("Return");
    releaseKey("Alt_L");
    EXPECT_TRUE(eventually([&] { return picture().getSize() == sf::Vector2u(1024, 768); })) << "Alt+Enter";
    EXPECT_TRUE(program.running()) << "a key of every page ended the watching";
    press("Escape");
    EXPECT_EQ(program.exitStatus(), 0);
}
