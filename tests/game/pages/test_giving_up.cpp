// Giving a game up: Q while play is paused ends the game at the next step as a death does, with the score
// that stood at the pause; Q anywhere else keeps its own meaning.
#include "PlayLoop.h"

#include "creatures/Player.h"
#include "pages/GivingUp.h"

#include <zn/GameManager.h>
#include <zn/ResourceManager.h>
#include <zn/ViewObject.h>

namespace {

using zn::Key;

const int STEPS_PER_POINT = 30;

class GivingUpTest : public PlayLoop {
protected:
    static bool paused() { return zn::GameManager::instance().isPaused(); }
    static const Player* creature() { return static_cast<const Player*>(theOnly("Player")); }
};

TEST_F(GivingUpTest, QWhilePausedEndsTheGameAtTheNextStepWithTheScoreThatStoodAtThePause) {
    startPlaying();
    // The next step adds a time point, and it is the step that ends the game.
    while (zn::GameManager::instance().stepCount() % STEPS_PER_POINT != 0) {
        loopFrame();
    }
    loopFrame({Key::ESCAPE});
    ASSERT_TRUE(paused());
    ASSERT_EQ(objectsOfType("Player").size(), 1u);
    const int score = shownValue("Points");
    loopFrame();
    EXPECT_TRUE(objectsOfType("GameOver").empty());

    // The keys of a loop frame come in the input of the frame before it, here a paused one.
    loopFrame({Key::Q});
    EXPECT_FALSE(paused());
    EXPECT_EQ(objectsOfType("GameOver").size(), 1u);
    EXPECT_TRUE(objectsOfType("Player").empty());
    EXPECT_TRUE(objectsOfType("PauseNotice").empty());
    EXPECT_TRUE(objectsOfType("ViewObject").empty()) << "health, cooldowns and status line, as at a death";
    EXPECT_FALSE(zn::ResourceManager::instance().getMusic("battle")->isPlaying());
    const zn::ViewObject* points = static_cast<const zn::ViewObject*>(theOnly("Points"));
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->getValue(), score);
    EXPECT_EQ(points->getLocation(), zn::ViewLocation::TOP_CENTER);
    for (int i = 0; i < STEPS_PER_POINT; ++i) {
        loopFrame();
    }
    EXPECT_EQ(points->getValue(), score) << "the final score stands";
    EXPECT_FALSE(GivingUp::isAsked());
}

// Q is the creature's first attack whenever the frame is not paused, the frame that asks for the pause
// included; in a paused frame that Esc has already resumed, Q does nothing at all.
struct QCase {
    const char* name;
    std::vector<Key> frameOfQ;
    bool attacks;
};

void PrintTo(const QCase& c, std::ostream* out) {
    *out << c.name;
}

const QCase Q_CASES[] = {
    {"in play", {Key::Q}, true},
    {"before Esc in the frame that pauses", {Key::Q, Key::ESCAPE}, true},
    {"after Esc in the frame that pauses", {Key::ESCAPE, Key::Q}, true},
};

class QOutsideThePause : public GivingUpTest, public ::testing::WithParamInterface<QCase> {};

TEST_P(QOutsideThePause, IsTheAttackAndGivesNothingUp) {
    startPlaying();
    loopFrame();
    loopFrame(GetParam().frameOfQ);
    EXPECT_EQ(creature()->getAttack1Cooldown() > 0, GetParam().attacks);
    EXPECT_FALSE(GivingUp::isAsked());
    if (paused()) {
        loopFrame();
        loopFrame({Key::ESCAPE});
    }
    for (int i = 0; i < 5; ++i) {
        loopFrame();
    }
    EXPECT_TRUE(objectsOfType("GameOver").empty());
    EXPECT_EQ(objectsOfType("Player").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Q, QOutsideThePause, ::testing::ValuesIn(Q_CASES));

TEST_F(GivingUpTest, EscAfterQInAPausedFrameDoesNotPauseAgain) {
    startPlaying();
    loopFrame({Key::ESCAPE});
    loopFrame({Key::Q, Key::ESCAPE});
    EXPECT_FALSE(paused());
    loopFrame();
    EXPECT_EQ(objectsOfType("GameOver").size(), 1u);
}

TEST_F(GivingUpTest, QAfterEscInAPausedFrameResumesPlayAndGivesNothingUp) {
    startPlaying();
    loopFrame({Key::ESCAPE});
    loopFrame({Key::ESCAPE, Key::Q});
    EXPECT_FALSE(paused());
    EXPECT_FALSE(GivingUp::isAsked());
    loopFrame();
    EXPECT_TRUE(objectsOfType("GameOver").empty());
    EXPECT_EQ(creature()->getAttack1Cooldown(), 0) << "the paused frame's Q reached the creature";
}

TEST_F(GivingUpTest, AGameOverDuringThePauseIsTheOnlyOne) {
    startPlaying();
    loopFrame({Key::ESCAPE});
    // The creature died in the frame that asked for the pause.
    killCreature();
    ASSERT_EQ(objectsOfType("GameOver").size(), 1u);
    loopFrame({Key::Q});
    loopFrame();
    loopFrame();
    EXPECT_EQ(objectsOfType("GameOver").size(), 1u);
    EXPECT_FALSE(GivingUp::isAsked());
}

TEST_F(GivingUpTest, TheNextGamePlaysOnAsAnyOther) {
    startPlaying();
    loopFrame({Key::ESCAPE});
    loopFrame({Key::Q});
    loopFrame();
    ASSERT_EQ(objectsOfType("GameOver").size(), 1u);
    loopFrame({Key::P});
    EXPECT_TRUE(objectsOfType("GivingUp").empty()) << "the sweep takes the game's giving-up away";

    // An asking that no game took, as a pause's Q in a game that had just ended leaves, is forgotten.
    GivingUp::ask();
    loopFrame({Key::C});
    loopFrame({Key::NUM_2});
    loopFrame({Key::P});
    for (int i = 0; i < STEPS_PER_POINT; ++i) {
        loopFrame();
    }
    EXPECT_TRUE(objectsOfType("GameOver").empty());
    EXPECT_EQ(creature()->getName(), "Dashel");
}

} // namespace
