// Which of the game's objects its checkpoints hold: those that come about only when a person plays or
// watches (the marks on the screen's first row, the notice of a new best score, the program's own keys) are
// left out, and so leave the numbers of the game's objects as a playback, which makes none of them, has them.
#include "GameFixture.h"
#include "hud/Points.h"
#include "pages/ArcadeKeys.h"
#include "pages/BestScoreNotice.h"
#include "pages/MuteMark.h"
#include "pages/PauseNotice.h"

#include <zn/WorldCheckpoints.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class CheckpointedObjects : public GameFixture {
protected:
    void TearDown() override {
        zn::WorldCheckpoints::instance().stop();
        GameFixture::TearDown();
    }
};

} // namespace

TEST_F(CheckpointedObjects, ThoseOnlyAPersonSeesAreLeftOutAndShiftNoNumbers) {
    const struct {
        const char* what;
        std::function<zn::Object*()> make;
    } onlyForAPerson[] = {
        {"the pause notice", [] { return new PauseNotice; }},
        {"the mute mark", [] { return new MuteMark; }},
        {"a best score's notice", [] { return new BestScoreNotice("Sparkit", 1); }},
        {"the program's keys", [] { return new ArcadeKeys; }},
    };
    for (const auto& c : onlyForAPerson) {
        zn::WorldCheckpoints& checkpoints = zn::WorldCheckpoints::instance();
        checkpoints.record();
        const zn::Object* made = c.make();
        EXPECT_TRUE(made->isKeptOutOfCheckpoints()) << c.what;
        const Points* points = new Points;
        EXPECT_FALSE(points->isKeptOutOfCheckpoints()) << c.what;
        const zn::WorldDigest world = checkpoints.worldNow();
        ASSERT_FALSE(world.objects().empty()) << c.what;
        // The score is the first object of the game's made since recording began, whatever came before it.
        EXPECT_EQ(world.objects().front().id(), 0) << c.what;
        EXPECT_EQ(world.objects().front().type(), "Points") << c.what;
    }
}
