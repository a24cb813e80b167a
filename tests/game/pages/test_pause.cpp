// Pausing play with Esc, or by losing the keyboard focus: the world stands still for any number of frames
// and play goes on exactly where it stopped.
#include "PlayLoop.h"

#include "pages/ArcadeKeys.h"
#include "pages/GameStart.h"

#include <zn/EventFocus.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

namespace {

using zn::Key;

// Time points follow the engine's step count, not the age of a game. Two games can match only if
// both begin at the same remainder of this number.
const int STEPS_PER_POINT = 30;
// Frames played before the pause and after it.
const int BEFORE = 150;
const int AFTER = 150;

class Pausing : public PlayLoop {
protected:
    // Frame `i` of a player who walks in a square, fires both attacks and dodges now and then.
    void scriptedFrame(int i, std::vector<Key> pressed = {}) {
        // Each direction is held for 20 frames, so a square takes 80: D in frames 0 to 19, S to
        // 39, A to 59, W to 79, then D again. The keys below come at different remainders, and in
        // the 300 frames played no two of them share a frame: Q at 0, 45, 90, E at 10, 100,
        // LEFT_SHIFT at 5, 75.
        const Key directions[] = {Key::D, Key::S, Key::A, Key::W};
        if (i % 45 == 0) {
            pressed.push_back(Key::Q);
        }
        if (i % 90 == 10) {
            pressed.push_back(Key::E);
        }
        if (i % 70 == 5) {
            pressed.push_back(Key::LEFT_SHIFT);
        }
        loopFrame(pressed, {directions[(i / 20) % 4]});
    }

    // A new game that starts on a step count with the same time points ahead as every other one.
    void startAlignedGame() {
        zn::WorldManager::instance().stop();
        // From step 187, for instance, 23 frames run with no game in the world, up to step 210.
        // The loop ends only because the frames advance the count, which frames of a pause do not.
        while (zn::GameManager::instance().stepCount() % STEPS_PER_POINT != 0) {
            zn::GameManager::instance().runFrame();
        }
        startPlaying();
    }

    // Keys pressed and held during a pause, which must change nothing: all but Q, which gives the game up.
    void pausedFrame() {
        // Q is only in the second list, the held keys: a Q held through the pause must not give
        // the game up, while a press would.
        loopFrame({Key::E, Key::W, Key::LEFT_SHIFT, Key::RIGHT_SHIFT, Key::C, Key::P, Key::R},
                  {Key::A, Key::Q});
    }

    static bool paused() { return zn::GameManager::instance().isPaused(); }
    static bool battleMusicPlays() { return zn::ResourceManager::instance().getMusic("battle")->isPlaying(); }
    static void loseFocus(bool lost) {
        // The event carries whether the window has the focus, hence the negation. It is sent
        // outside a frame, so the tests run one before they look at the result.
        const zn::EventFocus focus(!lost);
        zn::InputManager::instance().dispatch(&focus);
    }
};

class PauseLength : public Pausing, public ::testing::WithParamInterface<int> {};

// The same script is played twice, once straight through and once with a pause after frame 149,
// and the descriptions of the two worlds are compared.
TEST_P(PauseLength, PausedFramesChangeNothingAndPlayGoesOnAsIfThereHadBeenNoPause) {
    startAlignedGame();
    for (int i = 0; i < BEFORE + AFTER; ++i) {
        scriptedFrame(i);
    }
    const std::string unpaused = describeWorld();

    startAlignedGame();
    for (int i = 0; i < BEFORE; ++i) {
        scriptedFrame(i);
    }
    ASSERT_FALSE(objectsOfType("Enemy").empty()) << "a pause with enemies in the field";
    const std::string atThePause = describeWorld();
    const int steps = zn::GameManager::instance().stepCount();
    // This frame is already the first of the pause, so the loop counts from 1: a length of 1 adds
    // no further frame, 31 adds 30.
    loopFrame({Key::ESCAPE});
    for (int i = 1; i < GetParam(); ++i) {
        pausedFrame();
    }
    EXPECT_TRUE(paused());
    // The notice is the one object the pause itself adds, so it is left out of the comparison.
    EXPECT_EQ(describeWorld({"PauseNotice"}), atThePause);
    EXPECT_EQ(zn::GameManager::instance().stepCount(), steps);

    // The frame that resumes is also a frame of play, so it carries the script's frame 150, with W
    // held. Sending Esc in a frame of its own would add a step and put the rest of the script one
    // step late.
    scriptedFrame(BEFORE, {Key::ESCAPE});
    for (int i = BEFORE + 1; i < BEFORE + AFTER; ++i) {
        scriptedFrame(i);
    }
    EXPECT_EQ(describeWorld(), unpaused);
}

// A pause of 31 frames is longer than the 30 steps between time points, so a count that ran on
// would show in the score.
INSTANTIATE_TEST_SUITE_P(Frames, PauseLength, ::testing::Values(1, 31, 397));

TEST_F(Pausing, EscStopsTheBattleMusicAndShowsTheNoticeAndEscAgainTakesBoth) {
    startPlaying();
    loopFrame({Key::ESCAPE});
    EXPECT_TRUE(paused());
    EXPECT_FALSE(battleMusicPlays());
    const zn::ViewObject* notice = static_cast<const zn::ViewObject*>(theOnly("PauseNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getLocation(), zn::ViewLocation::TOP_CENTER);
    EXPECT_FALSE(notice->getBorder()) << "the screen's first row, which play leaves empty";
    EXPECT_EQ(notice->getPosition().getY(), zn::WorldManager::instance().getView().getCorner().getY());
    EXPECT_EQ(notice->getLabel(), "PAUSED  -  Esc resumes, Q gives up the game");

    loopFrame({Key::ESCAPE});
    EXPECT_FALSE(paused());
    EXPECT_TRUE(battleMusicPlays());
    // The notice is looked for one frame after play resumes, not in the frame of the Esc itself.
    loopFrame();
    EXPECT_TRUE(objectsOfType("PauseNotice").empty());
}

TEST_F(Pausing, EscDoesNothingOnThePagesOrTheGameOverPage) {
    new GameStart;
    new ArcadeKeys;
    for (Key page : {Key::C, Key::B, Key::I, Key::B, Key::H}) {
        loopFrame({page});
        loopFrame({Key::ESCAPE});
        EXPECT_FALSE(paused());
    }
    zn::WorldManager::instance().stop();

    startPlaying();
    killCreature();
    loopFrame({Key::ESCAPE});
    EXPECT_FALSE(paused()) << "the creature is still in the world until the next update";
    // By this second Esc the creature's death has been through an update, so the press meets the
    // finished game.
    loopFrame({Key::ESCAPE});
    EXPECT_FALSE(paused());
    EXPECT_TRUE(objectsOfType("PauseNotice").empty());
}

TEST_F(Pausing, LosingTheFocusPausesPlayUntilEsc) {
    startPlaying();
    loseFocus(true);
    loopFrame();
    EXPECT_TRUE(paused());
    loseFocus(false);
    loopFrame();
    EXPECT_TRUE(paused()) << "coming back does not resume by itself";
    // A second loss while already paused must neither resume play nor add another pause: the
    // single Esc below still ends it.
    loseFocus(true);
    loopFrame({Key::ESCAPE});
    EXPECT_FALSE(paused());
    EXPECT_TRUE(battleMusicPlays());
}

TEST_F(Pausing, LosingTheFocusOnAPageChangesNothing) {
    new GameStart;
    new ArcadeKeys;
    loseFocus(true);
    // The C shows that the page still takes its keys after the focus is lost, as its state moves
    // on to SELECT.
    loopFrame({Key::C});
    EXPECT_FALSE(paused());
    EXPECT_EQ(static_cast<const GameStart*>(theOnly("GameStart"))->getState(), GameStart::SELECT);
}

} // namespace
