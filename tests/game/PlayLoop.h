#pragma once

#include "GameFixture.h"

#include <zn/EventKeyboard.h>

#include <string>
#include <vector>

// The game driven through the engine's own loop frame (zn::GameManager::runFrame, which a pause changes),
// with the keys of each frame sent just before it, and the objects that the program's entry makes besides
// the title page: the arcade keys. Afterwards the game is neither paused nor muted and keeps nothing.
class PlayLoop : public GameFixture {
protected:
    void TearDown() override;

    // One frame of the loop, after the keys that went down for it and the keys held down during it (a key
    // going down is held in its first frame too, as the input manager sends it).
    void loopFrame(const std::vector<zn::Key>& pressed = {}, const std::vector<zn::Key>& held = {});
    // Makes the title page and the arcade keys, and starts play with the creature of the select key.
    void startPlaying(zn::Key creature = zn::Key::NUM_1);
};

// Everything the world's objects show of their state, one line per object in world order; the objects of
// the given types are left out. Object ids are left out too.
std::string describeWorld(const std::vector<std::string>& typesLeftOut = {});
