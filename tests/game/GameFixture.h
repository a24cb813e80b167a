#pragma once

#include "TempWorkDir.h"

#include <zn/EventKeyboard.h>
#include <zn/Vector.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zn {
class Object;
}

// The game without a window: a fresh working directory holding the staged sprites and sounds, a fresh log,
// the world started with the game's 240 x 72 boundary and an 80 x 24 view at (0, 0), every resource loaded,
// and a fixed calendar second so that random choices repeat. Frames run as the game loop runs them: the step
// event, then the frame's keyboard events, then the world's update. Stops the world afterwards.
class GameFixture : public ::testing::Test {
public:
    // The calendar second the game's random choices are seeded with.
    static const long FIXED_SECOND = 1700000000;

protected:
    void SetUp() override;
    void TearDown() override;

    // One frame: the step event, a keyboard event for each key pressed this frame, a held event for each key
    // held down (the pressed ones included, as the input manager sends them), then the world's update.
    void frame(const std::vector<zn::Key>& pressed = {});
    // Runs `count` frames with no key going down.
    void frames(int count);
    // Puts the key down and keeps it down, sending its press in the next frame.
    void holdDown(zn::Key key);
    // Lets the key go: its release is sent in the next frame.
    void letGo(zn::Key key);
    // Hits the one creature in the world with Snareballs until its health is 0, as touching enemies do.
    void killCreature();
    // The step count the next frame's step event carries.
    int nextStep() const { return m_step; }
    void setNextStep(int step) { m_step = step; }

    TempWorkDir dir;

private:
    int m_step = 1;
    std::vector<zn::Key> m_down;
    std::vector<zn::Key> m_pressedNext;
    std::vector<zn::Key> m_releasedNext;
};

// Sends one keyboard event through the input manager, as it sends them to its subscribers.
void sendKey(zn::Key key, zn::KeyboardAction action);

// The world's objects whose type is `type`, in world order.
std::vector<zn::Object*> objectsOfType(const std::string& type);
// The one object of the type in the world; a test failure (and null) unless there is exactly one.
zn::Object* theOnly(const std::string& type);
// The types of all objects in the world, in world order.
std::vector<std::string> worldTypes();
// The value shown by the view object labelled `label`; -1000 if there is none.
int shownValue(const std::string& label);
// The label of the sprite the object shows, or "" without one.
std::string spriteOf(const zn::Object* object);
