// M mutes all sound on every page and in play, shows a mark while muted and keeps the choice for the next
// run.
#include "PlayLoop.h"

#include "LogFile.h"
#include "kept/KeptState.h"
#include "pages/ArcadeKeys.h"
#include "pages/GameStart.h"
#include "pages/MuteMark.h"

#include <zn/GameManager.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

#include <filesystem>

namespace {

using zn::Key;

class Muting : public PlayLoop {
protected:
    // KeptState is one shared instance, so it is pointed at this fixture's folder once the base is
    // set up and before a test makes a page. Without that, M could write its choice to wherever an
    // earlier test left it.
    void SetUp() override {
        PlayLoop::SetUp();
        KeptState::instance().keepIn(dir.path());
    }

    static bool muted() { return zn::ResourceManager::instance().isMuted(); }
    // The cast is unchecked: it holds only while MuteMark objects alone bear that type name.
    static const MuteMark* mark() { return static_cast<const MuteMark*>(theOnly("MuteMark")); }
    static std::string keptSetting() { return readFile("sound.txt"); }
};

TEST_F(Muting, MSilencesEverythingShowsTheMarkAndKeepsTheChoice) {
    startPlaying();
    ASSERT_NE(mark(), nullptr);
    EXPECT_FALSE(mark()->isShown());
    loopFrame({Key::M});
    EXPECT_TRUE(muted());
    EXPECT_TRUE(mark()->isShown());
    EXPECT_EQ(mark()->getLocation(), zn::ViewLocation::TOP_RIGHT);
    EXPECT_EQ(mark()->getPosition().getY(), zn::WorldManager::instance().getView().getCorner().getY())
        << "the top row, which play leaves empty";
    EXPECT_EQ(keptSetting(), "zentho sound 1\nmuted\n");
    EXPECT_TRUE(zn::ResourceManager::instance().getMusic("battle")->isPlaying()) << "it plays on, unheard";

    loopFrame({Key::M});
    EXPECT_FALSE(muted());
    EXPECT_FALSE(mark()->isShown());
    EXPECT_EQ(keptSetting(), "zentho sound 1\nheard\n");
}

TEST_F(Muting, MWorksOnEveryPageAndWhilePaused) {
    new GameStart;
    new ArcadeKeys;
    bool expected = false;
    // Seven pages mean seven presses of M, so `expected` goes from false to true and the sound is
    // muted when the tour ends.
    for (Key page : {Key::C, Key::F1, Key::B, Key::B, Key::I, Key::B, Key::H}) {
        loopFrame({page});
        loopFrame({Key::M});
        expected = !expected;
        EXPECT_EQ(muted(), expected);
    }
    zn::WorldManager::instance().stop();
    // Stopping the world does not touch the mute, so the new game begins muted. The press during
    // the pause is the eighth, and must bring the sound back and hide the mark.
    startPlaying();
    loopFrame({Key::ESCAPE});
    ASSERT_TRUE(zn::GameManager::instance().isFramePaused() || zn::GameManager::instance().isPaused());
    loopFrame({Key::M});
    EXPECT_EQ(muted(), !expected);
    EXPECT_EQ(mark()->isShown(), !expected) << "shown or hidden at once, though nothing else moves";
}

TEST_F(Muting, TheNextRunStartsMuted) {
    new ArcadeKeys;
    loopFrame({Key::M});
    // The next run: a fresh engine, whose sound is heard until the kept setting says otherwise.
    zn::WorldManager::instance().stop();
    // The ResourceManager outlives the stopped world and would still be muted from the press
    // above. Unless that is cleared by hand, the check below would pass without the kept setting
    // ever being read.
    zn::ResourceManager::instance().setMuted(false);
    KeptState::instance().keepIn(dir.path());
    new ArcadeKeys;
    EXPECT_TRUE(muted());
    EXPECT_TRUE(mark()->isShown());
}

TEST_F(Muting, TheMarkStaysInFrontOfAPageMadeAfterIt) {
    new ArcadeKeys;
    loopFrame({Key::M});
    new GameStart;
    // The mark regains the last place in the list during a frame, not as the page is made.
    loopFrame();
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    EXPECT_EQ(everything.at(everything.size() - 1)->getType(), "MuteMark");
}

TEST_F(Muting, AHiddenMarkStaysWhereItIs) {
    new ArcadeKeys;
    // The page is made after the mark here too, but M was never pressed, so the same frame must
    // leave the page last.
    new GameStart;
    loopFrame();
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    EXPECT_EQ(everything.at(everything.size() - 1)->getType(), "GameStart");
}

} // namespace
