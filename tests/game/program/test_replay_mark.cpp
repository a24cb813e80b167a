// The mark of a replay being watched: what it says, how far playback has got, and where it stands.
#include "GameFixture.h"

#include "pages/MuteMark.h"
#include "program/ReplayMark.h"
#include "replays/ReplayFile.h"

#include <zn/EventStep.h>
#include <zn/WorldManager.h>

#include <cmath>

namespace {

// A game of Sparkit whose playback runs from step 100 to its game-over page at step 300.
ReplayFile sparkitGame(const std::string& date = "2026-12-15T22:55:16Z") {
    ReplayFile replay;
    replay.creature = "sparkit";
    replay.date = date;
    replay.originStep = 100;
    replay.originCreature = "sparkit";
    replay.startStep = 120;
    replay.steps = 181;
    return replay;
}

void step(ReplayMark* mark, int number) {
    const zn::EventStep event(number);
    mark->handleEvent(&event);
}

// The first and the last column of the cells a view object's text takes.
float firstColumn(const zn::ViewObject* view) {
    return view->getPosition().getX() - static_cast<float>(view->composeText().size() / 2);
}

float lastColumn(const zn::ViewObject* view) {
    return firstColumn(view) + static_cast<float>(view->composeText().size()) - 1.0f;
}

struct ProgressCase {
    int step;
    const char* shown;
};

class ReplayMarkProgress : public GameFixture, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ReplayMarkProgress, ShowsTheShareOfTheStepsPlayed) {
    ReplayMark* mark = new ReplayMark(sparkitGame());
    step(mark, GetParam().step);
    EXPECT_EQ(mark->composeText(), std::string("REPLAY  Sparkit  2026-12-15 22:55 UTC  ") + GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Steps, ReplayMarkProgress,
                         ::testing::Values(ProgressCase{100, "0%"}, ProgressCase{101, "0%"},
                                           ProgressCase{102, "1%"}, ProgressCase{200, "50%"},
                                           ProgressCase{299, "99%"}, ProgressCase{300, "100%"},
                                           ProgressCase{390, "100%"}));

TEST_F(GameFixture, AReplayMarkStandsInTheFirstRowClearOfTheMuteMarkAndInFront) {
    MuteMark* mute = new MuteMark;
    mute->show(true);
    // The longest mark: a date not written as the game writes it is cut short.
    ReplayMark* mark = new ReplayMark(sparkitGame("a-date-of-forty-characters-is-the-most-"));
    step(mark, 300);
    EXPECT_EQ(mark->composeText(), "REPLAY  Sparkit  a-date-of-forty-char  100%");
    EXPECT_EQ(mark->getType(), "ReplayMark");
    EXPECT_EQ(mark->getColor(), zn::Color::WHITE);
    EXPECT_EQ(mark->getPosition(), zn::Vector(40.0f, 0.0f));
    EXPECT_EQ(mute->getPosition().getY(), 0.0f);
    EXPECT_LT(std::ceil(lastColumn(mark)) + 1.0f, std::floor(firstColumn(mute)))
        << "a blank cell at least between the two marks";
    EXPECT_GE(firstColumn(mark), 0.0f);

    // A page made after the mark would be drawn over it; at the next step the mark comes in front again.
    new zn::ViewObject;
    step(mark, 301);
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    EXPECT_EQ(everything.at(everything.size() - 1), mark);
}

TEST_F(GameFixture, AReplayWithoutStepsToPlayIsShownWhole) {
    ReplayFile replay = sparkitGame();
    replay.originStep = 120;
    replay.steps = 1;
    ReplayMark* mark = new ReplayMark(replay);
    EXPECT_EQ(mark->getLabel(), "REPLAY  Sparkit  2026-12-15 22:55 UTC  100%");
}

} // namespace
