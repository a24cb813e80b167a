#include "TempWorkDir.h"

#include <zn/Box.h>
#include <zn/DisplayManager.h>
#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/Object.h>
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
    std::vector<std::string>* m_draws;
};

class Loop : public ::testing::Test {
protected:
    void SetUp() override {
        world.setBoundary(Box(Vector(0, 0), 80, 24));
        world.setView(Box(Vector(0, 0), 80, 24));
    }
    void TearDown() override { world.stop(); }

    Probe* probe(const std::string& name, int altitude, const Vector& position) {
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
    EXPECT_EQ(GameManager::instance().stepCount(), 3);
}

TEST_F(FreshLoop, StopRequestedInAStepHandlerEndsTheLoopAfterThatIteration) {
    stopper(1);
    Probe* mover = probe("mover", 0, Vector(10, 10));
    mover->setVelocity(Vector(1, 0));

    GameManager::instance().run();

    EXPECT_EQ(mover->getPosition(), Vector(11, 10));
    EXPECT_EQ(draws, std::vector<std::string>{"mover"});
}

TEST_F(FreshLoop, DrawsAltitudesInRisingOrderAndOnlyWhatMeetsTheView) {
    stopper(1);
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
    probe("outside", 0, Vector(80.5f, 5))->setBox(Box(Vector(0, 0), 1, 1));

    GameManager::instance().run();

    EXPECT_EQ(draws, (std::vector<std::string>{"0", "edge", "1", "2", "2 later", "3", "4"}));
}

TEST_F(FreshLoop, HeadlessStartsWithoutTheDisplayAndRunsWithoutDrawing) {
    const TempWorkDir dir;
    world.setView(Box(Vector(7, 7), 1, 1));
    GameManager& game = GameManager::instance();
    ASSERT_EQ(game.startHeadless(), 0);
    EXPECT_TRUE(game.isRunning());
    EXPECT_TRUE(zn::LogManager::instance().isRunning());
    EXPECT_TRUE(world.isRunning());
    EXPECT_FALSE(zn::DisplayManager::instance().isRunning());
    EXPECT_EQ(world.getView().getCorner(), Vector(0, 0));
    EXPECT_EQ(world.getView().getWidth(), 80);
    EXPECT_EQ(world.getView().getHeight(), 24);

    Probe* counter = stopper(3);
    probe("in view", 0, Vector(10, 10));
    game.run();

    EXPECT_EQ(counter->steps, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(draws.empty());
    game.stop();
}

TEST_F(Loop, AlreadyStoppedLoopReturnsWithoutAStep) {
    Probe* watcher = probe("watcher", 0, Vector(10, 10));
    watcher->subscribe(zn::STEP_EVENT);
    const int stepsBefore = GameManager::instance().stepCount();

    GameManager::instance().requestStop();
    GameManager::instance().run();

    EXPECT_TRUE(watcher->steps.empty());
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(GameManager::instance().stepCount(), stepsBefore);
}

} // namespace
