/*
 * Puts small recording objects into the world, runs the engine's loop or single frames of it, and
 * checks what reached them: step numbers, movement, drawing order and the effects of a pause. The
 * probes note their steps in themselves and their draws in a journal held by the fixture, which
 * the tests read once the frames are over. The managers are singletons shared by the whole
 * process, so the fixtures set the world's bounds before each test and undo the world and pause
 * state after it.
 */
#include "ScopedEnvironment.h"
#include "TempWorkDir.h"

#include <zn/Box.h>
#include <zn/DisplayManager.h>
#include <zn/EventKeyboard.h>
#include <zn/EventStep.h>
#include <zn/EventView.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/LogManager.h>
#include <zn/Object.h>
#include <zn/Sprite.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zn::Box;
using zn::GameManager;
using zn::Vector;

// The loop runs without a window: input and presenting the frame do nothing, and drawing is only the
// objects' own draw() calls.
namespace {

// Keeps the step numbers it receives and writes its name to a shared journal when drawn. Given a number of
// steps, it ends the loop in the handler of the last of them.
class Probe : public zn::Object {
public:
    Probe(std::string name, std::vector<std::string>* draws) : m_name(std::move(name)), m_draws(draws) {}

    int handleEvent(const zn::Event* event) override {
        if (event->getType() != zn::STEP_EVENT) {
            return 0;
        }
        steps.push_back(static_cast<const zn::EventStep*>(event)->stepCount());
        // The size is at least 1 here, so a stopAfter of 0 never matches and such a probe never
        // ends the loop.
        if (static_cast<int>(steps.size()) == stopAfter) {
            GameManager::instance().requestStop();
        }
        return 1;
    }

    int draw() override {
        m_draws->push_back(m_name);
        return 0;
    }

    std::vector<int> steps;
    int stopAfter = 0;

private:
    std::string m_name;
    // Not owned. It points at the fixture's journal, which is still there when TearDown stops the
    // world.
    std::vector<std::string>* m_draws;
};

class Loop : public ::testing::Test {
protected:
    // Most tests here start no manager, so the world gets its 80 by 24 cells by hand; the drawing
    // test relies on the view ending at x = 80.
    void SetUp() override {
        world.setBoundary(Box(Vector(0, 0), 80, 24));
        world.setView(Box(Vector(0, 0), 80, 24));
    }
    void TearDown() override { world.stop(); }

    Probe* probe(const std::string& name, int altitude, const Vector& position) {
        // Constructing an object is enough to put it in the world: no test adds one explicitly,
        // yet the loop steps, moves and draws them.
        Probe* made = new Probe(name, &draws);
        made->setAltitude(altitude);
        made->setPosition(position);
        return made;
    }

    // A probe that is never drawn and ends the loop after `steps` steps.
    Probe* stopper(int steps) {
        Probe* made = probe("stopper", -1, Vector(40, 12));
        made->subscribe(zn::STEP_EVENT);
        made->stopAfter = steps;
        return made;
    }

    zn::WorldManager& world = zn::WorldManager::instance();
    std::vector<std::string> draws;
};

// Nothing clears the stop flag once a loop has ended, so only the first loop of a process runs.
class FreshLoop : public Loop {
protected:
    // GTEST_SKIP returns from SetUp at once, so the world is not set up for a skipped test, but
    // TearDown still runs.
    void SetUp() override {
        if (GameManager::instance().stopRequested()) {
            GTEST_SKIP() << "a loop already ended in this process; run each test in a process of its own";
        }
        Loop::SetUp();
    }
};

TEST_F(FreshLoop, StepEventsCarryTheIterationNumbers) {
    Probe* counter = stopper(3);
    GameManager::instance().run();
    EXPECT_EQ(counter->steps, (std::vector<int>{0, 1, 2}));
    // The last event carried 2 and the count then stands at 3, so between frames it is the number
    // the next step will carry.
    EXPECT_EQ(GameManager::instance().stepCount(), 3);
}

TEST_F(FreshLoop, StopRequestedInAStepHandlerEndsTheLoopAfterThatIteration) {
    stopper(1);
    Probe* mover = probe("mover", 0, Vector(10, 10));
    mover->setVelocity(Vector(1, 0));

    GameManager::instance().run();

    // The request comes from a handler inside the only iteration, which still runs whole: the
    // mover goes from 10 to 11 and is drawn once.
    EXPECT_EQ(mover->getPosition(), Vector(11, 10));
    EXPECT_EQ(draws, std::vector<std::string>{"mover"});
}

TEST_F(FreshLoop, DrawsAltitudesInRisingOrderAndOnlyWhatMeetsTheView) {
    stopper(1);
    // The probes are created out of altitude order, so creation order alone cannot give the
    // expected list. Altitudes 5 and -1 lie just beyond the drawn range of 0 to 4.
    probe("4", 4, Vector(10, 10));
    probe("2", 2, Vector(10, 10));
    probe("5", 5, Vector(10, 10));
    probe("0", 0, Vector(10, 10));
    probe("-1", -1, Vector(10, 10));
    probe("3", 3, Vector(10, 10));
    probe("1", 1, Vector(10, 10));
    probe("2 later", 2, Vector(20, 10));
    // Its box's left edge lies on the view's right edge.
    probe("edge", 0, Vector(80, 5))->setBox(Box(Vector(0, 0), 1, 1));
    // The box starts at 80.5 + 0, half a cell past the view's edge at 80, whereas the box of
    // "edge" starts at exactly 80 and counts as meeting the view.
    probe("outside", 0, Vector(80.5f, 5))->setBox(Box(Vector(0, 0), 1, 1));

    GameManager::instance().run();

    // Within one altitude the order is that of creation: "0" before "edge", and "2" before "2
    // later".
    EXPECT_EQ(draws, (std::vector<std::string>{"0", "edge", "1", "2", "2 later", "3", "4"}));
}

TEST_F(FreshLoop, HeadlessStartsEveryManagerWithoutADisplayServerOrFontAndRunsWithoutDrawing) {
    // No display server to reach and no font file in the working directory: the headless platform needs
    // neither.
    const TempWorkDir dir;
    ScopedEnvironment environment;
    environment.set("DISPLAY", ":4242");
    // A view with another corner and size than the expected one, so the checks after the start
    // pass only if startHeadless() sets it again.
    world.setView(Box(Vector(7, 7), 1, 1));
    GameManager& game = GameManager::instance();
    ASSERT_EQ(game.startHeadless(), 0);
    EXPECT_TRUE(game.isRunning());
    EXPECT_TRUE(zn::LogManager::instance().isRunning());
    EXPECT_TRUE(world.isRunning());
    EXPECT_TRUE(zn::DisplayManager::instance().isRunning());
    EXPECT_TRUE(zn::InputManager::instance().isRunning());
    EXPECT_EQ(world.getView().getCorner(), Vector(0, 0));
    EXPECT_EQ(world.getView().getWidth(), 80);
    EXPECT_EQ(world.getView().getHeight(), 24);

    Probe* counter = stopper(3);
    probe("in view", 0, Vector(10, 10));
    game.run();

    EXPECT_EQ(counter->steps, (std::vector<int>{0, 1, 2}));
    // The probe stands in view at altitude 0 and would be drawn by a loop run without any start,
    // as in the tests above; after startHeadless() its draw() is not called at all.
    EXPECT_TRUE(draws.empty());
    game.stop();
}

// Built on Loop rather than FreshLoop, because it holds whether or not a loop has already ended in
// this process. It leaves the stop flag set, so a FreshLoop test that follows in the same process
// is skipped.
TEST_F(Loop, AlreadyStoppedLoopReturnsWithoutAStep) {
    Probe* watcher = probe("watcher", 0, Vector(10, 10));
    watcher->subscribe(zn::STEP_EVENT);
    // Compared with its earlier value and not with 0, since earlier tests in the process may have
    // raised the count.
    const int stepsBefore = GameManager::instance().stepCount();

    GameManager::instance().requestStop();
    GameManager::instance().run();

    EXPECT_TRUE(watcher->steps.empty());
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(GameManager::instance().stepCount(), stepsBefore);
}

// Pausing, one frame at a time through runFrame: the loop's frames without their sleep.
class PausedLoop : public Loop {
protected:
    void TearDown() override {
        // The pause flag lives in the singleton and would otherwise carry over into the next test.
        GameManager::instance().setPaused(false);
        Loop::TearDown();
    }

    // A drawn probe that counts steps and moves one cell right per step.
    Probe* mover() {
        Probe* made = probe("mover", 0, Vector(10, 10));
        made->subscribe(zn::STEP_EVENT);
        made->setVelocity(Vector(1, 0));
        return made;
    }

    // The caller fixes the number of frames, so these tests need no stopper to get out of a loop.
    static void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            GameManager::instance().runFrame();
        }
    }
};

TEST_F(PausedLoop, PausedFramesSendNoStepMoveNothingAndDeleteNothingButStillDraw) {
    Probe* moving = mover();
    runFrames(1);
    const int steps = GameManager::instance().stepCount();
    // Altitude -1 keeps this probe out of the journal, so the draw count below is the mover's
    // alone: one frame before the pause and three during it.
    Probe* doomed = probe("doomed", -1, Vector(0, 0));
    world.queueDeletion(doomed);

    GameManager::instance().setPaused(true);
    EXPECT_TRUE(GameManager::instance().isPaused());
    runFrames(3);
    EXPECT_TRUE(GameManager::instance().isFramePaused());
    EXPECT_EQ(moving->steps.size(), 1u);
    EXPECT_EQ(GameManager::instance().stepCount(), steps);
    EXPECT_EQ(moving->getPosition(), Vector(11, 10));
    EXPECT_TRUE(world.objects().contains(doomed)) << "no update, so no deletion";
    EXPECT_EQ(draws.size(), 4u) << "every frame is drawn";

    GameManager::instance().setPaused(false);
    runFrames(1);
    // The first frame's event carried the count before it was raised. If that was 7, steps is 8,
    // and the first frame after the pause carries 8.
    EXPECT_EQ(moving->steps, (std::vector<int>{steps - 1, steps})) << "the step count goes on where it stood";
    EXPECT_EQ(moving->getPosition(), Vector(12, 10));
    // The object is gone by now, so the pointer serves only for the lookup and must not be
    // dereferenced.
    EXPECT_FALSE(world.objects().contains(doomed));
}

// Asks for a pause, or a resume, from within its step or keyboard handler.
class Pauser : public zn::Object {
public:
    explicit Pauser(bool pause) : m_pause(pause) {}
    int handleEvent(const zn::Event*) override {
        GameManager::instance().setPaused(m_pause);
        // setPaused() changes what the next frame will take up, while isFramePaused() tells how
        // the current frame began, so the two can differ inside a handler.
        pausedWhenAsked = GameManager::instance().isFramePaused();
        return 1;
    }
    // Starts as true so that a handler that never ran fails the test's check for false.
    bool pausedWhenAsked = true;

private:
    bool m_pause;
};

TEST_F(PausedLoop, APauseAskedForDuringAFrameBeginsWithTheNextOne) {
    Probe* moving = mover();
    Pauser* pauser = new Pauser(true);
    pauser->subscribe(zn::STEP_EVENT);
    runFrames(1);
    EXPECT_FALSE(pauser->pausedWhenAsked);
    EXPECT_EQ(moving->getPosition(), Vector(11, 10)) << "the frame that asked ran whole";
    runFrames(2);
    EXPECT_EQ(moving->getPosition(), Vector(11, 10));
    EXPECT_EQ(moving->steps.size(), 1u);
}

TEST_F(PausedLoop, WhilePausedEventsReachOnlyTheObjectsThatListenWhilePaused) {
    Probe* still = probe("still", -1, Vector(0, 0));
    Probe* listening = probe("listening", -1, Vector(0, 0));
    listening->setListensWhilePaused(true);
    Probe* resumer = probe("resumer", -1, Vector(0, 0));
    Pauser* pauser = new Pauser(false);
    pauser->setListensWhilePaused(true);
    zn::EventKeyboard key;
    zn::EventView view("Health", 3, false);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // could not deduce one.
    for (zn::Object* object : {static_cast<zn::Object*>(still), static_cast<zn::Object*>(listening),
                               static_cast<zn::Object*>(resumer), static_cast<zn::Object*>(pauser)}) {
        object->subscribe(zn::KEYBOARD_EVENT);
        object->subscribe("zn::view");
    }
    // After these calls the pauser hears only keys, the resumer hears nothing and is never
    // counted, and the other two hear both events.
    pauser->unsubscribe("zn::view");
    resumer->unsubscribe(zn::KEYBOARD_EVENT);
    resumer->unsubscribe("zn::view");

    // The result counts the objects reached, not the handlers' return values: the two probes
    // return 0 for a key and still count beside the pauser.
    EXPECT_EQ(zn::InputManager::instance().dispatch(&key), 3);
    GameManager::instance().setPaused(true);
    // Dispatching goes by the state of the current frame, so a paused frame has to begin before
    // the pause filters anything.
    runFrames(1);
    EXPECT_EQ(zn::InputManager::instance().dispatch(&key), 2) << "the listener and the pauser";
    // The key just sent made the pauser lift the pause, but this frame is still a paused one, so
    // of the two view subscribers only the listening probe is reached.
    EXPECT_EQ(world.dispatch(&view), 1);
    EXPECT_FALSE(GameManager::instance().isPaused()) << "the pauser resumed the game";
    EXPECT_TRUE(GameManager::instance().isFramePaused()) << "from the next frame";
    runFrames(1);
    EXPECT_EQ(zn::InputManager::instance().dispatch(&key), 3);
}

TEST_F(PausedLoop, DrawingWhilePausedMovesNoAnimationOn) {
    zn::Sprite sprite(3);
    for (const char* text : {"a", "b", "c"}) {
        sprite.pushFrame(zn::Frame(1, 1, text));
    }
    sprite.setWidth(1);
    sprite.setHeight(1);
    zn::Object* shown = new zn::Object;
    shown->setPosition(Vector(10, 10));
    zn::Animation animation;
    animation.setSprite(&sprite);
    shown->setAnimation(animation);

    runFrames(1);
    EXPECT_EQ(shown->getAnimation().getIndex(), 1);
    GameManager::instance().setPaused(true);
    // Four frames, because the sprite has three: an animation that wrongly advanced would go from
    // 1 to (1 + 4) % 3 = 2, while three advances would wrap round to 1 and go unnoticed.
    runFrames(4);
    EXPECT_EQ(shown->getAnimation().getIndex(), 1);
    GameManager::instance().setPaused(false);
    runFrames(1);
    EXPECT_EQ(shown->getAnimation().getIndex(), 2);
}

} // namespace
